#include "domain_graph.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QTest>

class TestDomainGraph : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noIncludeBetweenDomainsClosesACycle()
    {
        const domain_graph::Edges edges
            = domain_graph::readEdges(QStringLiteral(PROJECT_SOURCE_DIR "/src/features"));
        const QSet<QString> allowed
            = domain_graph::readAllowed(QStringLiteral(TEST_SOURCE_DIR "/domain_edges.txt"));
        const QSet<QString> present(edges.keyBegin(), edges.keyEnd());
        const QStringList closing = domain_graph::cycles(present, allowed);
        QVERIFY2(closing.isEmpty(), qPrintable(closing.join(u'\n')));
    }

    // A new edge between domains is a decision: it is written in the list
    // with the change that makes it, or it goes through the registry.
    void everyIncludeBetweenDomainsIsListed()
    {
        const domain_graph::Edges edges
            = domain_graph::readEdges(QStringLiteral(PROJECT_SOURCE_DIR "/src/features"));
        const QSet<QString> allowed
            = domain_graph::readAllowed(QStringLiteral(TEST_SOURCE_DIR "/domain_edges.txt"));
        const QStringList unlisted = domain_graph::unlisted(edges, allowed);
        QVERIFY2(unlisted.isEmpty(),
            qPrintable(u"not in domain_edges.txt:\n"_qs + unlisted.join(u'\n')));
    }

    // The check itself, on three planted domains whose includes run in a
    // ring: each edge of the ring closes it, and the one not listed is new.
    void findsAPlantedCycle()
    {
        const domain_graph::Edges edges
            = domain_graph::readEdges(QStringLiteral(TEST_SOURCE_DIR "/fixtures/src/features"));
        QCOMPARE(edges.keys(),
            QStringList({ u"alpha -> beta"_qs, u"beta -> gamma"_qs, u"gamma -> alpha"_qs }));
        QCOMPARE(edges.value(u"gamma -> alpha"_qs), u"gamma/gamma.h"_qs);
        const QSet<QString> present(edges.keyBegin(), edges.keyEnd());
        const QSet<QString> allowed { u"alpha -> beta"_qs, u"beta -> gamma"_qs };
        QCOMPARE(domain_graph::cycles(present, allowed),
            QStringList({ u"alpha -> beta closes alpha -> beta -> gamma -> alpha"_qs,
                u"beta -> gamma closes beta -> gamma -> alpha -> beta"_qs,
                u"gamma -> alpha (new) closes gamma -> alpha -> beta -> gamma"_qs }));
        QCOMPARE(domain_graph::cycles(allowed), QStringList());
        QCOMPARE(domain_graph::unlisted(edges, allowed),
            QStringList({ u"gamma -> alpha from gamma/gamma.h"_qs }));
    }
};

ZADU_TEST(TestDomainGraph)
#include "test_domain_graph.moc"
