// The create command behind "Start Creating Sample Presentation": its steps, labels and
// continuations, its guard against a nested run, and where the written bytes come from.

#include "catalogue/TemplateCatalogue.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "control/SampleCreator.h"
#include "create/CreateCommand.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/FileSystem.h"
#include "platform/FileWorkThread.h"
#include "support/CreatorFixture.h"
#include "support/SettingsSandbox.h"
#include "support/SpecialFiles.h"
#include "support/TestFiles.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Template bytes made up per file name, so a test knows which source a written file came from.
class FakeStore : public TemplateStore {
public:
    using TemplateStore::TemplateStore;
    QSet<int> failing; // entries whose bytes cannot be read

    static QByteArray embedded(const QString& fileName) {
        return QByteArray("PK\3\4 embedded ") + fileName.toUtf8() + QByteArray(20000, 'e');
    }
    QImage thumbnail(int index, qreal = 1.0) const override {
        record(index);
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        return image;
    }
    QByteArray templateBytes(int index) const override {
        const TemplateRecord& r = record(index);
        if (failing.contains(index))
            throw Failure(QStringLiteral("Resource not found"));
        return embedded(r.fileName);
    }
};

class Desktop : public RecordingDesktop {
public:
    bool throwOnOpen = false;
    QString openAnswer;
    QString openFile(const QString& path, QWidget* owner) override {
        RecordingDesktop::openFile(path, owner);
        if (throwOnOpen)
            throw Failure(QStringLiteral("Automation error"));
        return openAnswer;
    }
};

// Shows each reported failure as the error dialog would, so a test sees it among the messages
// and can act while it is open.
class DialogReporter : public ErrorReporter {
public:
    explicit DialogReporter(platform::Dialogs& dialogs)
        : dialogs_(dialogs) {}
    void report(const QString& description, const QString& location, int) override {
        dialogs_.message(nullptr, description + QStringLiteral("\r\n") + location,
                         QStringLiteral("Application Error"), platform::MessageIcon::Warning);
    }

private:
    platform::Dialogs& dialogs_;
};

// A started creator over a store of our choice, with an output folder of its own, and no window.
struct Harness {
    Desktop desktop;
    RecordingDialogs dialogs;
    DialogReporter dialog{dialogs};
    RecordingReporter errors;
    RecordingView view;
    std::unique_ptr<TemplateStore> store;
    QTemporaryDir out;
    std::optional<QString> temp;
    Settings settings;
    std::unique_ptr<SampleCreator> creator;

    explicit Harness(std::unique_ptr<TemplateStore> s = std::make_unique<FakeStore>())
        : store(std::move(s)) {
        errors.next = &dialog;
        creator = std::make_unique<SampleCreator>(
            SampleCreator::Services{desktop, dialogs, *store, settings, errors, [] { return 0.5; },
                                    QString(), [this] { return temp; }});
        view.creator = creator.get();
        creator->attach(view);
        creator->startUp();
        setFolder(out.path() + QLatin1Char('/'));
        select(1);
        dialogs.messages.clear();
        errors.reports.clear();
        desktop.openedFiles.clear();
        view.busy.clear();
    }
    ~Harness() { platform::testing::setWriteHook({}); }

    FakeStore& fake() { return static_cast<FakeStore&>(*store); }

    // Position 0 asks for a row that is not there, which changes nothing.
    void select(int position) {
        creator->selectRow(creator->catalogue().rowOf(position).value_or(-1));
    }
    void setFolder(const QString& text) { view.setFolderText(text); }
    QString folderText() const { return creator->folderText(); }

    // Presses create and waits until the command has ended.
    void create() {
        QSignalSpy finished(&creator->createCommand(), &CreateCommand::finished);
        creator->createPresentation();
        if (creator->isCreating())
            QVERIFY(finished.wait(60000));
    }

    // Presses create and runs during() while the file is being written: the write waits at its
    // first step until during() has returned. Then waits until the command has ended. Where the
    // file work runs on the starting thread, during() runs from that first step.
    void createWhile(const std::function<void()>& during) {
        QSemaphore writing;
        QSemaphore go;
        bool held = false;
        const bool ownThread = platform::fileWorkOnItsOwnThread();
        platform::testing::setWriteHook([&](platform::testing::WriteStep) {
            if (std::exchange(held, true))
                return;
            if (!ownThread) {
                during();
                return;
            }
            writing.release();
            go.acquire();
        });
        QSignalSpy finished(&creator->createCommand(), &CreateCommand::finished);
        creator->createPresentation();
        if (ownThread) {
            QVERIFY(writing.tryAcquire(1, 30000));
            during();
            go.release();
        }
        QVERIFY(held);
        if (finished.isEmpty())
            QVERIFY(finished.wait(60000));
        platform::testing::setWriteHook({});
    }

    bool idle() const {
        return !creator->isCreating() && (view.busy.isEmpty() || !view.busy.constLast());
    }
    bool busy() const { return !view.busy.isEmpty() && view.busy.constLast(); }

    QString fileName(int position) const { return store->fileName(position); }
    QString target(int position) const { return out.filePath(fileName(position)); }
    QStringList outEntries() const {
        return QDir(out.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QList<RecordedMessage> folderMessages() const {
        QList<RecordedMessage> found;
        for (const RecordedMessage& m : dialogs.messages)
            if (m.text == missingFolderText())
                found << m;
        return found;
    }
};

#ifndef Q_OS_WIN
// Lets files grow to a few bytes only, as a full disk would, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        struct rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    struct rlimit previous_ {};
    void (*previousHandler_)(int) = nullptr;
};
#endif

constexpr int RiskPot = 13;     // an ordinary template
constexpr int BusinessPlan = 4; // one of the four taken from TEMP
constexpr int FinancePotx = 10; // another of them
constexpr int GreenWave = 12;   // and another

} // namespace

class CreateCommandTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }

    // A failure injected at each step that can fail: the labels reported, in order, and whether
    // the command went on to the open request, which it makes only for a file that is there.
    void stepTable_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("written");
        using L = QList<int>;
        QTest::newRow("ordinary template") << "none" << RiskPot << L{} << true << true;
        QTest::newRow("TEMP template, no TEMP") << "none" << BusinessPlan << L{} << true << true;
        // The list takes the selection back at once: the create writes the row shown.
        QTest::newRow("selection cleared") << "no selection" << RiskPot << L{} << true << true;
        QTest::newRow("template bytes") << "bytes" << RiskPot << L{114} << false << false;
        QTest::newRow("TEMP template, bytes")
            << "bytes" << BusinessPlan << L{110} << false << false;
        QTest::newRow("folder refusing files") << "proc" << RiskPot << L{116} << false << false;
        QTest::newRow("TEMP template, folder refusing files")
            << "proc" << BusinessPlan << L{110} << false << false;
        QTest::newRow("disk full half way") << "size limit" << RiskPot << L{116} << false << false;
        QTest::newRow("TEMP template, disk full half way")
            << "size limit" << FinancePotx << L{110} << false << false;
        QTest::newRow("open throws") << "open throws" << RiskPot << L{118} << true << true;
        QTest::newRow("TEMP template, open throws")
            << "open throws" << BusinessPlan << L{112} << true << true;
        // A refused open reaches the user at the open's label; the file stays written.
        QTest::newRow("open refused") << "open refused" << RiskPot << L{118} << true << true;
        QTest::newRow("TEMP template, open refused")
            << "open refused" << GreenWave << L{112} << true << true;
    }
    void stepTable() {
        QFETCH(QString, fault);
        QFETCH(int, position);
        QFETCH(QList<int>, labels);
        QFETCH(bool, opened);
        QFETCH(bool, written);
#ifdef Q_OS_WIN
        if (fault == QLatin1String("proc") || fault == QLatin1String("size limit"))
            QSKIP("needs /proc or a file-size limit (setrlimit): POSIX only");
#endif
        Harness h;
        h.select(position);
        QString folder = h.out.path() + QLatin1Char('/');
        if (fault == QLatin1String("no selection"))
            h.select(0);
        else if (fault == QLatin1String("bytes"))
            h.fake().failing << position;
        else if (fault == QLatin1String("proc"))
            folder = QStringLiteral("/proc/");
        else if (fault == QLatin1String("open throws"))
            h.desktop.throwOnOpen = true;
        else if (fault == QLatin1String("open refused"))
            h.desktop.openAnswer = QStringLiteral("No application is registered for this type");
        h.setFolder(folder);
        const QString target = folder + h.fileName(position);

        {
#ifndef Q_OS_WIN
            std::optional<FileSizeLimit> limit;
            if (fault == QLatin1String("size limit"))
                limit.emplace(1000);
#endif
            h.create();
        }

        QCOMPARE(h.errors.labels(), labels);
        for (const RecordingReporter::Report& r : std::as_const(h.errors.reports))
            QCOMPARE(r.location, ErrorLocation::CreatePresentation);
        // A write that fails names the file it could not write.
        if (fault == QLatin1String("proc") || fault == QLatin1String("size limit"))
            QVERIFY2(h.errors.reports.value(0).description.contains(target),
                     qPrintable(h.errors.reports.value(0).description));
        QCOMPARE(h.dialogs.messages.size(), std::size_t(labels.size()));
        QCOMPARE(h.desktop.openedFiles, opened ? QStringList{target} : QStringList{});
        if (written)
            QCOMPARE(readFile(target), FakeStore::embedded(h.fileName(position)));
        QCOMPARE(h.outEntries(), written && folder != QLatin1String("/proc/")
                                     ? QStringList{h.fileName(position)}
                                     : QStringList{});
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + h.fileName(position)));
        QVERIFY(h.idle());
        QVERIFY(!h.creator->isCreating());
    }

    // The real embedded bytes reach the file unchanged.
    void writesEmbeddedTemplateByteForByte() {
        Harness h(std::make_unique<TemplateStore>());
        int position = 0;
        for (int k = 1; k <= h.store->count() && !position; ++k) {
            if (QResource(h.store->record(k).templateResource()).isValid() &&
                !h.store->record(k).fromTempFolder)
                position = k;
        }
        if (!position)
            QSKIP("no ordinary template is embedded in this build");
        h.select(position);
        h.create();

        QCOMPARE(h.errors.labels(), QList<int>{});
        const QByteArray written = readFile(h.target(position));
        QCOMPARE(written.size(), h.store->templateBytes(position).size());
        QVERIFY(written == h.store->templateBytes(position));
        const QByteArray magic = h.fileName(position).endsWith(QLatin1String(".potx"))
                                     ? QByteArray("PK")
                                     : QByteArray::fromHex("D0CF11E0A1B11AE1");
        QVERIFY(written.startsWith(magic));
        QCOMPARE(h.desktop.openedFiles, QStringList{h.target(position)});
    }

    void missingFolder_data() {
        QTest::addColumn<QString>("folderText"); // "@" stands for the output folder
        QTest::newRow("empty field") << "";
        QTest::newRow("missing folder") << "@/missing/";
        QTest::newRow("file instead of a folder") << "@/file.pot";
        QTest::newRow("file instead of a folder, final separator") << "@/file.pot/";
        QTest::newRow("relative path of an existing folder") << "sub/";
        QTest::newRow("relative path without separator") << "sub";
        QTest::newRow("current folder") << ".";
        QTest::newRow("very long path") << "@/" + QString(5000, QLatin1Char('d')) + "/";
        QTest::newRow("non-ASCII missing folder") << "@/Präsentationen 日本/";
        // Qt would read this as its resource system, where the templates live.
        QTest::newRow("Qt resource path") << ":/templates/";
    }
    void missingFolder() {
        QFETCH(QString, folderText);
        Harness h;
        folderText.replace(QLatin1Char('@'), h.out.path());
        QVERIFY(writeFile(h.out.filePath(QStringLiteral("file.pot")), "content"));
        QVERIFY(QDir(h.out.path()).mkdir(QStringLiteral("sub")));
        // A real folder that a relative ":/templates/" names from the current folder.
        QVERIFY(QDir(h.out.path()).mkpath(QStringLiteral("./:/templates")));
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(h.out.path())); // so the relative texts name real folders
        h.select(RiskPot);
        h.setFolder(folderText);
        const QStringList before = h.outEntries();

        h.create();
        QDir::setCurrent(cwd);

        QCOMPARE(h.dialogs.messages.size(), size_t(1));
        const RecordedMessage& m = h.dialogs.messages.front();
        QCOMPARE(m.text, QStringLiteral("Folder does not exist. Please select another folder."));
        QCOMPARE(m.caption, MessageCaption);
        QCOMPARE(m.icon, platform::MessageIcon::None);
        QVERIFY(h.desktop.openedFiles.isEmpty());
        QCOMPARE(h.outEntries(), before);
        QDirIterator written(h.out.path(), {QStringLiteral("*Risk.pot*")},
                             QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!written.hasNext(), qPrintable(written.next()));
        QVERIFY(h.idle()); // never set on this path
        QCOMPARE(h.folderText(), folderText);
        QVERIFY(!h.creator->isCreating());
    }

    void emptyListDoesNothing() {
        Harness h(std::make_unique<FakeStore>(std::vector<TemplateRecord>{}));
        QVERIFY(h.creator->catalogue().isEmpty());
        h.create();
        QVERIFY(h.dialogs.messages.empty());
        QVERIFY(h.desktop.openedFiles.isEmpty());
        QVERIFY(h.outEntries().isEmpty());
        QVERIFY(h.idle());
        QVERIFY(!h.creator->isCreating());
    }

    // A second click finds the file the first one wrote, possibly edited since: it keeps it and
    // opens it again. The four TEMP templates never replace the target either.
    void existingTargetIsKeptAndOpenedAgain_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("tempCopy");
        QTest::newRow("ordinary template") << RiskPot << false;
        QTest::newRow("TEMP template without a TEMP copy") << BusinessPlan << false;
        QTest::newRow("TEMP template with a TEMP copy") << BusinessPlan << true;
    }
    void existingTargetIsKeptAndOpenedAgain() {
        QFETCH(int, position);
        QFETCH(bool, tempCopy);
        Harness h;
        QTemporaryDir temp;
        h.temp = temp.path();
        h.select(position);
        if (tempCopy)
            QVERIFY(writeFile(temp.filePath(h.fileName(position)), "the TEMP copy"));

        h.create();
        QCOMPARE(readFile(h.target(position)), tempCopy
                                                   ? QByteArray("the TEMP copy")
                                                   : FakeStore::embedded(h.fileName(position)));
        QVERIFY(writeFile(h.target(position), "edited by the user"));
        h.create();

        QCOMPARE(readFile(h.target(position)), QByteArray("edited by the user"));
        QCOMPARE(h.desktop.openedFiles, QStringList(2, h.target(position)));
        QVERIFY(h.dialogs.messages.empty());
        QCOMPARE(h.outEntries(), QStringList{h.fileName(position)});
        QVERIFY(!h.creator->isCreating());
    }

    // Something that is not a file under the template's name is neither written through nor
    // opened: the user is told, naming the path, and the window goes on working.
    void targetThatIsNotAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("position");
        QTest::newRow("folder") << "folder" << RiskPot;
        QTest::newRow("FIFO") << "fifo" << RiskPot;
        QTest::newRow("FIFO, TEMP template") << "fifo" << BusinessPlan;
        QTest::newRow("dangling link") << "dangling" << RiskPot;
        QTest::newRow("link to a FIFO") << "link to fifo" << GreenWave;
    }
    void targetThatIsNotAFile() {
        QFETCH(QString, kind);
        QFETCH(int, position);
        if (kind != QLatin1String("folder"))
            SKIP_UNLESS_POSIX("FIFOs and symbolic links");
        Harness h;
        h.select(position);
        const QString target = h.target(position);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(target));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(makeFifo(target));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(h.out.filePath(QStringLiteral("gone")), target));
        else if (kind == QLatin1String("link to fifo"))
            QVERIFY(makeFifo(h.out.filePath(QStringLiteral("pipe"))) &&
                    QFile::link(h.out.filePath(QStringLiteral("pipe")), target));

        h.create();

        QVERIFY(h.desktop.openedFiles.isEmpty());
        QCOMPARE(h.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(h.dialogs.messages[0].text, notAFileText(target));
        QVERIFY(h.dialogs.messages[0].text.contains(target));
        QVERIFY(h.errors.labels().isEmpty());
        QFileInfo info(target);
        QVERIFY(!info.isFile() || info.isSymLink());
        QVERIFY(h.idle());

        // Once the way is clear the same create writes the file.
        QVERIFY(kind == QLatin1String("folder") ? QDir().rmdir(target) : QFile::remove(target));
        h.dialogs.messages.clear();
        h.create();
        QCOMPARE(h.desktop.openedFiles, QStringList{target});
        QVERIFY(h.dialogs.messages.empty());
    }

    // A TEMP copy is streamed, not read whole: a copy far larger than the template arrives byte
    // for byte, and the window keeps painting meanwhile where the file work has a thread of its
    // own.
    void largeTemporaryCopyIsStreamed() {
        Harness h;
        QTemporaryDir temp;
        h.temp = temp.path();
        h.select(BusinessPlan);
        const QString copy = temp.filePath(h.fileName(BusinessPlan));
        QByteArray pattern(1 << 20, '\0');
        for (int i = 0; i < pattern.size(); ++i)
            pattern[i] = char(i * 7 + i / 4096);
        {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int i = 0; i < 40; ++i)
                QCOMPARE(file.write(pattern), qint64(pattern.size()));
        }
        int paints = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++paints; });
        ticker.start(0);

        h.create();

        QVERIFY(h.dialogs.messages.empty());
        QCOMPARE(h.desktop.openedFiles, QStringList{h.target(BusinessPlan)});
        QFile written(h.target(BusinessPlan));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.size(), qint64(40) * pattern.size());
        for (int i = 0; i < 40; ++i)
            QVERIFY(written.read(pattern.size()) == pattern);
        // The event loop ran while the file was written, where the work has a thread of its own.
        if (platform::fileWorkOnItsOwnThread())
            QVERIFY2(paints >= 3, qPrintable(QString::number(paints)));
    }

    // Which file names are taken from TEMP: exactly the four, with the same letter case.
    void temporaryFolderNames_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("fromTemp");
        QTest::newRow("Business Plan.potx") << 4 << true;
        QTest::newRow("Finance.potx") << 10 << true;
        QTest::newRow("Glass Architecture.potx") << 11 << true;
        QTest::newRow("Green Wave.potx") << 12 << true;
        QTest::newRow("Big Business.potx") << 1 << false;
        QTest::newRow("Risk.pot") << 13 << false;
        QTest::newRow("finance.potx") << 17 << false;
        QTest::newRow("Finance.pot") << 18 << false;
    }
    void temporaryFolderNames() {
        QFETCH(int, position);
        QFETCH(bool, fromTemp);
        std::vector<TemplateRecord> records = TemplateStore::embeddedRecords();
        records.push_back({17, QStringLiteral("finance.potx")});
        records.push_back({18, QStringLiteral("Finance.pot")});
        Harness h(std::make_unique<FakeStore>(records));
        QTemporaryDir temp;
        h.temp = temp.path();
        QVERIFY(writeFile(temp.filePath(h.fileName(position)), "the TEMP copy"));
        h.select(position);

        h.create();

        QCOMPARE(readFile(h.target(position)), fromTemp
                                                   ? QByteArray("the TEMP copy")
                                                   : FakeStore::embedded(h.fileName(position)));
        QCOMPARE(h.desktop.openedFiles, QStringList{h.target(position)});
        QVERIFY(h.dialogs.messages.empty());
    }

    // Only a regular file of our own, not a link, is taken from TEMP; in every other case the
    // embedded copy is written.
    void temporaryFolderSource_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fromTemp");
        QTest::newRow("present") << "present" << true;
        QTest::newRow("TEMP with final separator") << "separator" << true;
        QTest::newRow("absent") << "absent" << false;
        QTest::newRow("TEMP unset") << "unset" << false;
        QTest::newRow("TEMP empty") << "empty" << false;
        QTest::newRow("TEMP missing folder") << "missing folder" << false;
        QTest::newRow("link to a file") << "link" << false;
        QTest::newRow("folder of that name") << "folder" << false;
        QTest::newRow("another user's file") << "foreign" << false;
    }
    void temporaryFolderSource() {
        QFETCH(QString, kind);
        QFETCH(bool, fromTemp);
#ifdef Q_OS_WIN
        if (kind == QLatin1String("link") || kind == QLatin1String("foreign"))
            QSKIP("symbolic links and files owned by another user are POSIX cases here");
#endif
        Harness h;
        QTemporaryDir temp;
        h.select(FinancePotx);
        const QString source = temp.filePath(h.fileName(FinancePotx));
        const QByteArray copy = "the TEMP copy " + QByteArray(70000, 't');
        h.temp = temp.path();
        if (kind == QLatin1String("present") || kind == QLatin1String("foreign")) {
            QVERIFY(writeFile(source, copy));
        } else if (kind == QLatin1String("separator")) {
            QVERIFY(writeFile(source, copy));
            h.temp = temp.path() + QLatin1Char('/');
        } else if (kind == QLatin1String("unset")) {
            h.temp.reset();
        } else if (kind == QLatin1String("empty")) {
            h.temp = QString();
        } else if (kind == QLatin1String("missing folder")) {
            h.temp = temp.filePath(QStringLiteral("missing"));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(writeFile(temp.filePath(QStringLiteral("real")), copy));
            QVERIFY(QFile::link(temp.filePath(QStringLiteral("real")), source));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(source));
        }
#ifndef Q_OS_WIN
        if (kind == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            QCOMPARE(::chown(QFile::encodeName(source).constData(), 65534, 65534), 0);
        }
#endif

        if (fromTemp)
            h.fake().failing << FinancePotx; // the embedded copy is not even read

        h.create();

        QCOMPARE(readFile(h.target(FinancePotx)),
                 fromTemp ? copy : FakeStore::embedded(h.fileName(FinancePotx)));
        QCOMPARE(h.desktop.openedFiles, QStringList{h.target(FinancePotx)});
        QVERIFY(h.dialogs.messages.empty());
        QCOMPARE(h.outEntries(), QStringList{h.fileName(FinancePotx)});
        QVERIFY(h.idle());
        QVERIFY(!h.creator->isCreating());
    }

    // An existing folder typed without its final separator still receives the file inside it;
    // the field keeps the text as typed.
    void separatorJoin_data() {
        QTest::addColumn<bool>("finalSeparator");
        QTest::newRow("with final separator") << true;
        QTest::newRow("without final separator") << false;
    }
    void separatorJoin() {
        QFETCH(bool, finalSeparator);
        Harness h;
        h.select(RiskPot);
        const QString text = finalSeparator ? h.out.path() + QLatin1Char('/') : h.out.path();
        h.setFolder(text);

        h.create();

        // Joined with the system's own separator when the text has none at its end.
        const QString expected =
            (finalSeparator ? text : text + QDir::separator()) + QStringLiteral("Risk.pot");
        QCOMPARE(h.desktop.openedFiles, QStringList{expected});
        QCOMPARE(readFile(expected), FakeStore::embedded(QStringLiteral("Risk.pot")));
        QVERIFY(!QFileInfo::exists(h.out.path() + QStringLiteral("Risk.pot")));
        QCOMPARE(h.folderText(), text);
        QCOMPARE(Settings().outputFolder({}), text);
        QVERIFY(h.dialogs.messages.empty());
    }

    // While the file is written, the window shows the hourglass and the command counts as running.
    void hourglassWhileWriting_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("ordinary template") << RiskPot;
        QTest::newRow("TEMP template") << BusinessPlan;
    }
    void hourglassWhileWriting() {
        QFETCH(int, position);
        Harness h;
        h.select(position);
        bool creatingDuring = false;
        bool busyDuring = false;
        QVERIFY(h.idle());

        h.createWhile([&] {
            busyDuring = h.busy();
            creatingDuring = h.creator->isCreating();
        });

        QVERIFY(busyDuring);
        QVERIFY(creatingDuring);
        QCOMPARE(h.view.busy, (QList<bool>{true, false}));
        QVERIFY(h.idle());
        QCOMPARE(h.desktop.openedFiles, QStringList{h.target(position)});
    }

    // The file handed to the application is the file written or found: one swapped in under
    // its name after the write (a planted file, a folder renamed meanwhile) is not opened, and
    // the user is told why.
    void fileSwappedBeforeOpeningIsNotOpened() {
        Harness h;
        const QString target = h.target(RiskPot);
        const QString planted = h.out.filePath(QStringLiteral("planted"));
        QVERIFY(writeFile(planted, "planted"));
        h.select(RiskPot);
        bool swapped = false;
        platform::testing::setWriteHook([&](platform::testing::WriteStep step) {
            if (step == platform::testing::WriteStep::FolderSynced)
                swapped = QFile::remove(target) && QFile::rename(planted, target);
        });
        h.create();
        platform::testing::setWriteHook({});

        QVERIFY(swapped);
        QVERIFY(h.desktop.openedFiles.isEmpty());
        QCOMPARE(h.errors.reports.size(), 1);
        QCOMPARE(h.errors.reports[0].description, replacedBeforeOpeningText(target));
        QCOMPARE(h.errors.labels(), QList<int>{int(CreateStep::OpenEmbedded)});
        QCOMPARE(readFile(target), QByteArray("planted"));
        QVERIFY(h.idle());
    }

    // A click that arrives while the command runs is ignored.
    void nestedClickIsIgnored_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("opened");
        QTest::newRow("clicked during the write") << "write" << RiskPot << QList<int>{} << 0 << 1;
        QTest::newRow("TEMP template, clicked during the write")
            << "write" << BusinessPlan << QList<int>{} << 0 << 1;
        QTest::newRow("clicked while the missing-folder message is open")
            << "message" << RiskPot << QList<int>{} << 1 << 0;
        QTest::newRow("clicked while the error dialog is open")
            << "error" << RiskPot << QList<int>{114} << 1 << 0;
    }
    void nestedClickIsIgnored() {
        QFETCH(QString, when);
        QFETCH(int, position);
        QFETCH(QList<int>, labels);
        QFETCH(int, messages);
        QFETCH(int, opened);
        Harness h;
        h.select(position);
        int nestedRuns = 0;
        bool busyAfterNested = false;
        bool creatingAfterNested = false;
        auto click = [&] {
            ++nestedRuns;
            h.creator->createPresentation();
            busyAfterNested = h.busy();
            creatingAfterNested = h.creator->isCreating();
        };
        if (when == QLatin1String("message")) {
            h.setFolder(h.out.filePath(QStringLiteral("missing")));
            h.dialogs.duringMessage = click;
        } else if (when == QLatin1String("error")) {
            h.fake().failing << position;
            h.dialogs.duringMessage = click;
        }

        if (when == QLatin1String("write"))
            h.createWhile(click);
        else
            h.create();

        QCOMPARE(nestedRuns, 1);
        QVERIFY(creatingAfterNested);
        if (when == QLatin1String("message"))
            QVERIFY(!busyAfterNested);
        else
            QVERIFY(busyAfterNested);
        QCOMPARE(h.errors.labels(), labels);
        QCOMPARE(int(h.dialogs.messages.size()), messages);
        QCOMPARE(int(h.desktop.openedFiles.size()), opened);
        if (opened)
            QCOMPARE(h.desktop.openedFiles.front(), h.target(position));
        QVERIFY(!h.creator->isCreating());
    }

    // Closing the window ends the program; the command does not go on to open the file. A short
    // write finishes whole; a long one is abandoned at its next chunk and leaves nothing behind.
    void closingDuringWriteOpensNothing_data() {
        QTest::addColumn<bool>("longWrite");
        QTest::newRow("short write") << false;
        QTest::newRow("long TEMP copy") << true;
    }
    void closingDuringWriteOpensNothing() {
        QFETCH(bool, longWrite);
        Harness h;
        QTemporaryDir temp;
        const int position = longWrite ? BusinessPlan : RiskPot;
        if (longWrite) {
            h.temp = temp.path();
            QFile copy(temp.filePath(h.fileName(position)));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QVERIFY(copy.resize(qint64(64) << 20));
        }
        h.select(position);

        h.createWhile([&] { h.creator->close(); });

        QVERIFY(h.desktop.openedFiles.isEmpty());
        QVERIFY(h.dialogs.messages.empty());
        QVERIFY(h.idle());
        if (longWrite) {
            QCOMPARE(h.outEntries(), QStringList{});
        } else {
            QCOMPARE(h.outEntries(), QStringList{h.fileName(RiskPot)});
            QCOMPARE(readFile(h.target(RiskPot)), FakeStore::embedded(h.fileName(RiskPot)));
        }
    }

    // A folder typed through a link and "..": the file system follows the link first, so the
    // file goes to the parent of the link's target, and that very file is the one opened.
    void folderThroughLinkAndDotDot_data() {
        QTest::addColumn<QString>("typed"); // below the output folder
        QTest::addColumn<QString>("written");
        QTest::newRow("link/..") << "link/.."
                                 << "real";
        QTest::newRow("link/../") << "link/../"
                                  << "real";
        QTest::newRow("link/../b/..") << "link/../b/.."
                                      << "real";
        QTest::newRow("link to a link/..") << "link2/.."
                                           << "real";
        QTest::newRow("plain subfolder/..") << "real/.."
                                            << "";
    }
    void folderThroughLinkAndDotDot() {
#ifdef Q_OS_WIN
        QSKIP("links need a privilege on Windows");
#else
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Harness h;
        const QDir out(h.out.path());
        QVERIFY(out.mkpath(QStringLiteral("real/b")));
        QVERIFY(QFile::link(out.filePath(QStringLiteral("real/b")), out.filePath("link")));
        QVERIFY(QFile::link(out.filePath(QStringLiteral("link")), out.filePath("link2")));
        h.setFolder(out.filePath(typed));
        h.select(RiskPot);

        h.create();

        const QString expected = QDir(out.filePath(written)).filePath(h.fileName(RiskPot));
        QCOMPARE(h.errors.labels(), QList<int>{});
        QCOMPARE(h.desktop.openedFiles, QStringList{expected});
        QCOMPARE(readFile(expected), FakeStore::embedded(h.fileName(RiskPot)));
        // Nowhere else: not beside the link, where a resolution by text would put it.
        QDirIterator all(h.out.path(), QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
        QStringList files;
        while (all.hasNext())
            files << all.next();
        QCOMPARE(files, QStringList{expected});
        // The field keeps the text as typed.
        QCOMPARE(h.folderText(), out.filePath(typed));
#endif
    }

    // The path is fixed before the write begins: a new selection or folder text that arrives
    // during the write is kept, but the command opens the file it wrote.
    void changesDuringWriteDoNotRedirect_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("another row selected") << RiskPot << true << false;
        QTest::newRow("folder text edited") << RiskPot << false << true;
        QTest::newRow("both") << RiskPot << true << true;
        QTest::newRow("TEMP template, both") << BusinessPlan << true << true;
    }
    void changesDuringWriteDoNotRedirect() {
        QFETCH(int, position);
        QFETCH(bool, newRow);
        QFETCH(bool, newFolder);
        Harness h;
        QTemporaryDir other;
        h.select(position);
        const QString otherText = other.path() + QLatin1Char('/');
        h.createWhile([&] {
            if (newRow)
                h.select(2);
            if (newFolder)
                h.setFolder(otherText);
        });

        QCOMPARE(h.desktop.openedFiles, QStringList{h.target(position)});
        QCOMPARE(readFile(h.target(position)), FakeStore::embedded(h.fileName(position)));
        QCOMPARE(h.outEntries(), QStringList{h.fileName(position)});
        QVERIFY(QDir(other.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // The changes themselves stand.
        QCOMPARE(h.creator->selectedTemplate(), std::optional<int>(newRow ? 2 : position));
        if (newFolder) {
            QCOMPARE(h.folderText(), otherText);
            QCOMPARE(Settings().outputFolder({}), otherText);
        }
        QVERIFY(h.dialogs.messages.empty());
    }

    // File names the file system may refuse, and names beyond ASCII.
    void unusualNames_data() {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QList<int>>("labels");
        QTest::newRow("non-ASCII folder and name") << "Präsentationen 日本"
                                                   << "Übersicht ü 🎉.pot" << QList<int>{};
        QTest::newRow("name of 255 bytes")
            << "" << QString(251, QLatin1Char('n')) + ".pot" << QList<int>{};
        QTest::newRow("name longer than 255 bytes")
            << "" << QString(252, QLatin1Char('n')) + ".pot" << QList<int>{116};
        QTest::newRow("name with NUL") << ""
                                       << "Ri" + QString(QChar(0)) + "sk.pot" << QList<int>{116};
        QTest::newRow("name into a missing subfolder") << ""
                                                       << "missing/Risk.pot" << QList<int>{116};
    }
    void unusualNames() {
        QFETCH(QString, subfolder);
        QFETCH(QString, fileName);
        QFETCH(QList<int>, labels);
        Harness h(std::make_unique<FakeStore>(std::vector<TemplateRecord>{{1, fileName}}));
        QString folder = h.out.path() + QLatin1Char('/');
        if (!subfolder.isEmpty()) {
            QVERIFY(QDir(h.out.path()).mkdir(subfolder));
            folder += subfolder + QLatin1Char('/');
        }
        h.setFolder(folder);

        h.create();

        QCOMPARE(h.errors.labels(), labels);
        // Only a file that was written is opened.
        QCOMPARE(h.desktop.openedFiles,
                 labels.isEmpty() ? QStringList{folder + fileName} : QStringList{});
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (labels.isEmpty()) {
            QCOMPARE(entries, QStringList{fileName});
            QCOMPARE(readFile(folder + fileName), FakeStore::embedded(fileName));
        } else {
            QVERIFY2(entries.isEmpty(), qPrintable(entries.join(QLatin1Char(','))));
        }
        QVERIFY(h.idle());
        QVERIFY(!h.creator->isCreating());
    }

    // The command on its own, as the window and the command line use it: no widget, failures to
    // any reporter, and the open left out when the caller asks.
    void runsWithoutAWindow_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("write and open") << true;
        QTest::newRow("write only") << false;
    }
    void runsWithoutAWindow() {
        QFETCH(bool, open);
        struct Reporter : ErrorReporter {
            QList<int> labels;
            void report(const QString&, const QString&, int label) override { labels << label; }
        } reporter;
        FakeStore store(TemplateStore::embeddedRecords());
        Desktop desktop;
        QTemporaryDir out;
        QStringList told;
        QList<bool> busy;
        TemplateCatalogue catalogue(store);
        catalogue.addAll();
        CreateCommand command({catalogue, desktop, reporter, [&](const QString& t) { told << t; },
                               [] { return std::optional<QString>(); },
                               [&](bool on) { busy << on; }, nullptr});

        const CreateCommand::Result result = command.run(CreateRequest{RiskPot, out.path(), open});

        const QString target = out.path() + QDir::separator() + QStringLiteral("Risk.pot");
        QCOMPARE(result.path, std::optional<QString>(target));
        QCOMPARE(readFile(target), FakeStore::embedded(QStringLiteral("Risk.pot")));
        QCOMPARE(desktop.openedFiles, open ? QStringList{target} : QStringList{});
        QCOMPARE(busy, (QList<bool>{true, false}));
        QVERIFY(reporter.labels.isEmpty() && told.isEmpty() && !command.isRunning());

        const CreateCommand::Result missing =
            command.run(CreateRequest{RiskPot, out.filePath(QStringLiteral("gone")), open});
        QVERIFY(missing.folderMissing);
        QCOMPARE(told, QStringList{missingFolderText()});

        // A request without a template fails at each step that needs it, and nothing is opened.
        const CreateCommand::Result none =
            command.run(CreateRequest{std::nullopt, out.path(), open});
        QCOMPARE(reporter.labels, (QList<int>{108, 110}));
        QVERIFY(!none.path);
    }
};

QTEST_GUILESS_MAIN(CreateCommandTest)
#include "tst_createcommand.moc"
