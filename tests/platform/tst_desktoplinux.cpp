// The Linux desktop: files typed by name alone, never opened on the way to the application, and
// a failed open reported. GIO reads a private set of applications and associations here.

#include "platform/Desktop.h"
#include "support/TestFiles.h"
#include <QTest>

#ifdef __linux__
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PowerPoint = QStringLiteral("application/vnd.ms-powerpoint");
const QString Template =
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.template");

} // namespace

class DesktopLinuxTest : public QObject {
    Q_OBJECT

    QTemporaryDir sandbox_;
    QString at(const QString& name) const { return sandbox_.filePath(name); }
    QString program() const { return at(QStringLiteral("bin/fake-impress")); }
    QString record() const { return at(QStringLiteral("opened")); }

private slots:
    // Before GIO's first use: it reads these folders once.
    void initTestCase() {
        QVERIFY(sandbox_.isValid());
        QDir root(sandbox_.path());
        for (const char* folder : {"home", "data/applications", "config", "bin", "files"})
            QVERIFY(root.mkpath(QLatin1String(folder)));
        qputenv("HOME", QFile::encodeName(at(QStringLiteral("home"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(at(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(at(QStringLiteral("config"))));
        // The system's MIME database, without the system's applications.
        QVERIFY(root.mkpath(QStringLiteral("shared")));
        QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), at(QStringLiteral("shared/mime"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(at(QStringLiteral("shared"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(at(QStringLiteral("none"))));
        // Only the binary format has an application; it notes what it was asked to open.
        QVERIFY(writeFile(program(), "#!/bin/sh\nprintf '%s' \"$1\" > '" +
                                         QFile::encodeName(record()) + "'\n"));
        QVERIFY(QFile::setPermissions(program(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(writeFile(at(QStringLiteral("data/applications/fake-impress.desktop")),
                          "[Desktop Entry]\nType=Application\nName=Fake Impress\nExec=" +
                              QFile::encodeName(program()) +
                              " %f\nMimeType=" + PowerPoint.toUtf8() + ";\n"));
        QVERIFY(writeFile(at(QStringLiteral("config/mimeapps.list")),
                          "[Default Applications]\n" + PowerPoint.toUtf8() +
                              "=fake-impress.desktop\n"));
    }
    void init() {
        QFile::remove(record());
        QDir(at(QStringLiteral("files"))).removeRecursively();
        QVERIFY(QDir().mkpath(at(QStringLiteral("files"))));
    }

    void contentTypeForName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("binary template") << "Risk.pot" << PowerPoint;
        QTest::newRow("upper case") << "RISK.POT" << PowerPoint;
        QTest::newRow("with a folder") << "/srv/a.potx/Business Plan.pot" << PowerPoint;
        QTest::newRow("XML template") << "Green Wave.potx" << Template;
        QTest::newRow("text") << "notes.txt"
                              << "text/plain";
        QTest::newRow("presentation") << "deck.ppt" << PowerPoint;
    }
    // A pure function of the name: the files need not exist.
    void contentTypeForName() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QCOMPARE(platform::contentTypeForName(name), type);
    }

    // What the file holds never matters: a text file under a template's name goes to the
    // presentation application.
    void openFile_typedByName() {
        const QString path = at(QStringLiteral("files/Risk.pot"));
        QVERIFY(writeFile(path, "msgid \"\"\nmsgstr \"\"\n"));
        QCOMPARE(platform::makeSystemDesktop()->openFile(path, nullptr), QString());
        QTRY_COMPARE_WITH_TIMEOUT(QFile(record()).size(), qint64(path.toUtf8().size()), 30000);
        QFile recorded(record());
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(recorded.readAll()), path);
    }

    // Not a regular file, no application for the type, or one whose program has gone since it
    // was registered: the caller gets a reason that names the file, and nothing is started. A
    // FIFO is not opened on the way (that would wait for a writer).
    void openFile_failureIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removeProgram");
        QTest::newRow("FIFO") << "Risk.pot"
                              << "fifo" << false;
        QTest::newRow("folder") << "Risk.pot"
                                << "folder" << false;
        QTest::newRow("missing") << "Risk.pot"
                                 << "missing" << false;
        QTest::newRow("dangling link") << "Risk.pot"
                                       << "dangling link" << false;
        QTest::newRow("no application for the type") << "Green Wave.potx"
                                                     << "text" << false;
        QTest::newRow("program removed") << "Risk.pot"
                                         << "text" << true;
    }
    void openFile_failureIsReported() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removeProgram);
        const QString path = at(QStringLiteral("files/") + name);
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("text"))
            QVERIFY(writeFile(path, "content"));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(at(QStringLiteral("nowhere")), path));
        const QString moved = program() + QStringLiteral(".gone");
        if (removeProgram)
            QVERIFY(QFile::rename(program(), moved));

        std::future<QString> opened = std::async(std::launch::async, [&] {
            return platform::makeSystemDesktop()->openFile(path, nullptr);
        });
        if (opened.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Lets a reader waiting on the FIFO go, so the suite goes on to report the failure.
            const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            opened.wait();
            if (writer >= 0)
                ::close(writer);
            QFAIL("opening the file waited on it");
        }
        const QString error = opened.get();
        if (removeProgram)
            QVERIFY(QFile::rename(moved, program()));
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(path), qPrintable(error));
        QTest::qWait(200); // a launch that was not reported would write the record meanwhile
        QVERIFY(!QFile::exists(record()));
    }

    void standardFolders() {
        const std::unique_ptr<platform::Desktop> desktop = platform::makeSystemDesktop();
        QCOMPARE(desktop->homeFolder(), std::optional<QString>(at(QStringLiteral("home"))));
        QCOMPARE(desktop->documentsFolder(),
                 std::optional<QString>(at(QStringLiteral("home/Documents"))));
        QCOMPARE(desktop->desktopFolder(),
                 std::optional<QString>(at(QStringLiteral("home/Desktop"))));
    }
};

#else
// GIO and FIFOs are Linux matters.
class DesktopLinuxTest : public QObject {
    Q_OBJECT
private slots:
    void linuxOnly() { QSKIP("the Linux desktop only"); }
};
#endif

QTEST_GUILESS_MAIN(DesktopLinuxTest)
#include "tst_desktoplinux.moc"
