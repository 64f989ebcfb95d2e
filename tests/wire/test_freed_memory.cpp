// The loader's relocation table let go once start-up is over: the
// executable's resident pages shrink by what was let go, and what the
// relocations wrote (vtables, type information, pointer tables) stays as
// they left it.

#include "foundation/freed_memory.h"
#include "test_registry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace {

// Resident KiB of the mappings of this process's executable file.
long executableResidentKiB()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long kib = 0;
    bool inSelf = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty() || fields.first().isEmpty())
            continue;
        if (!fields.first().endsWith(':'))
            inSelf = fields.size() > 5 && QString::fromLocal8Bit(fields.at(5)) == self;
        else if (inSelf && fields.first() == "Rss:" && fields.size() > 1)
            kib += fields.at(1).toLong();
    }
    return kib;
}

// Reached through vtables and type information of this executable, all of
// them written by the relocations when it was loaded.
struct Shape {
    virtual ~Shape() = default;
    virtual int corners() const = 0;
};
struct Square : Shape {
    int corners() const override { return 4; }
};
struct Triangle : Shape {
    int corners() const override { return 3; }
};

Q_NEVER_INLINE Shape *makeShape(int corners)
{
    if (corners == 4)
        return new Square;
    return new Triangle;
}

} // namespace

class TestFreedMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRelocationTableGoesAndWhatItWroteStays()
    {
        const long before = executableResidentKiB();
        const std::size_t released = releaseLoaderRelocations();
        const long after = executableResidentKiB();
        // A test runner links the whole product: many pages of relocations.
        QVERIFY2(released >= 64 * 1024, qPrintable(QString::number(released)));
        QVERIFY2(before - after >= long(released / 1024) / 2,
            qPrintable(QStringLiteral("%1 KiB before, %2 after").arg(before).arg(after)));

        const std::unique_ptr<Shape> square(makeShape(4));
        const std::unique_ptr<Shape> triangle(makeShape(3));
        QCOMPARE(square->corners(), 4);
        QCOMPARE(triangle->corners(), 3);
        QVERIFY(dynamic_cast<Square *>(square.get()));
        QVERIFY(!dynamic_cast<Square *>(triangle.get()));
        const Shape &shape = *triangle;
        QCOMPARE(QByteArray(typeid(shape).name()), QByteArray(typeid(Triangle).name()));
        QString caught;
        try {
            throw std::runtime_error("thrown after");
        } catch (const std::exception &error) {
            caught = QString::fromLatin1(error.what());
        }
        QCOMPARE(caught, QStringLiteral("thrown after"));
        // The meta-objects' tables, and a second call, which finds nothing
        // left to map again.
        QCOMPARE(QString::fromLatin1(metaObject()->className()), QStringLiteral("TestFreedMemory"));
        QCOMPARE(releaseLoaderRelocations(), released);
    }
};

ZADU_TEST(TestFreedMemory)
#include "test_freed_memory.moc"
