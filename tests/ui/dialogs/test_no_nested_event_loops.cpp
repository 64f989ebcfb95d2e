// Nothing in the product runs a nested event loop: dialogs, menus and flows
// await instead of calling exec(). The application's own loop, started once
// by the client's main function, is the only exec().

#include "test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestNoNestedEventLoops : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheApplicationLoopIsExecuted()
    {
        const QString root = QStringLiteral(PROJECT_SOURCE_DIR "/src");
        const QRegularExpression call(QStringLiteral(R"((\.|->|::)exec\s*\()"));
        QStringList found;
        QDirIterator files(root, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString line = lines[i].trimmed();
                if (line.startsWith(u"//") || !call.match(line).hasMatch())
                    continue;
                const QString where = path.mid(root.size() + 1);
                if (where == u"shell/client_main.cpp" && line.contains(u"app.exec()"))
                    continue;
                found << QStringLiteral("%1:%2: %3").arg(where).arg(i + 1).arg(line);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

ZADU_TEST(TestNoNestedEventLoops)
#include "test_no_nested_event_loops.moc"
