// Folder names whose bytes are not valid UTF-8, which Qt reads as look-alikes with U+FFFD: the
// create writes into exactly the folder named or refuses, naming it; never into a look-alike, never
// "does not exist" for a folder that is there. From the field, the stored setting, and the
// platform's checks beneath them. Linux only: on Windows names are UTF-16, as Qt's text is.

#include "common/Texts.h"
#include "folder/Settings.h"
#include "platform/FileNames.h"
#include "support/CreatorFixture.h"
#include "support/SettingsSandbox.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The character Qt puts in place of bytes it cannot read as UTF-8; the rows build each look-alike
// folder text with it.
const QString Fffd = QString(QChar::ReplacementCharacter);

// What a folder's tree holds, by raw names, folders marked with a final '/'.
QByteArrayList rawTree(const QByteArray& folder, const QByteArray& prefix = {}) {
    QByteArrayList entries;
#ifndef Q_OS_WIN
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            struct stat st {};
            const QByteArray path = folder + '/' + name;
            if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
                entries << prefix + name + '/';
                entries << rawTree(path, prefix + name + '/');
            } else {
                entries << prefix + name;
            }
        }
        ::closedir(d);
    }
#else
    Q_UNUSED(folder);
    Q_UNUSED(prefix);
#endif
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

class UndecodableFoldersTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;
    QTemporaryDir base_;
    // The base folder's path in file-name encoding, so raw name bytes can be appended to it
    // directly.
    QByteArray root() const { return QFile::encodeName(base_.path()); }

    // Makes the folders (raw names, '/' between levels) and links ("link>target").
    void make(const QByteArrayList& entries) {
#ifndef Q_OS_WIN
        // An entry with '>' after its first byte is a link. Its target is stored as written, so a
        // bare name resolves beside the link, inside root().
        for (const QByteArray& entry : entries) {
            if (const qsizetype arrow = entry.indexOf('>'); arrow > 0) {
                QVERIFY(::symlink(entry.sliced(arrow + 1).constData(),
                                  (root() + '/' + entry.first(arrow)).constData()) == 0);
                continue;
            }
            QByteArray path = root();
            // Every level is made in turn. A level that is already there, such as "bad\xffname"
            // again for "bad\xffname/sub", fails quietly and the loop goes on.
            for (const QByteArray& level : entry.split('/')) {
                path += '/' + level;
                ::mkdir(path.constData(), 0700);
            }
        }
#else
        Q_UNUSED(entries);
#endif
    }

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        // Skipping in initTestCase skips every test function of the class.
        QSKIP("file names are UTF-16 on Windows, as Qt's text is");
#endif
        QVERIFY(settings_.start());
        QVERIFY(base_.isValid());
    }
    void init() {
        QVERIFY(settings_.fresh());
    }
    void cleanup() {
        // QDir cannot remove what it cannot name.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), base_.path()});
        // The base folder is made again, empty, so the next row's make() and rawTree() start from
        // nothing.
        QDir().mkpath(base_.path());
    }

    void platformChecks_data() {
        QTest::addColumn<QByteArrayList>("made");
        QTest::addColumn<QString>("folder"); // below the base folder
        // True where folderNameIsText accepts the path. A missing folder is accepted, so the
        // caller can report it as missing.
        QTest::addColumn<bool>("isText");
        using B = QByteArrayList;
        QTest::newRow("plain folder") << B{"plain"} << "plain" << true;
        QTest::newRow("missing folder, left to the caller") << B{} << "not/there" << true;
        QTest::newRow("U+FFFD in a real name, nothing undecodable beside it")
            << B{"real\xef\xbf\xbdname"} << "real" + Fffd + "name" << true;
        QTest::newRow("undecodable folder by its look-alike text")
            << B{"bad\xffname"} << "bad" + Fffd + "name" << false;
        QTest::newRow("look-alike beside an undecodable folder")
            << B{"bad\xffname", "bad\xef\xbf\xbdname"} << "bad" + Fffd + "name" << false;
        QTest::newRow("inside an undecodable folder")
            << B{"bad\xffname/sub"} << "bad" + Fffd + "name/sub" << false;
        QTest::newRow("UTF-8 link into an undecodable folder")
            << B{"bad\xffname", "link>bad\xffname"} << "link" << false;
        QTest::newRow("marks of undecodable bytes")
            << B{"bad\xef\xbf\xbdname"} << "bad" + QString(QChar(0xDCFF)) + "name" << false;
    }
    void platformChecks() {
        QFETCH(QByteArrayList, made);
        QFETCH(QString, folder);
        QFETCH(bool, isText);
        make(made);
        QCOMPARE(platform::folderNameIsText(base_.filePath(folder)), isText);
    }

    void argumentsKeepUndecodableBytesAsMarks() {
        QByteArray first("quorvane");
        // The name ends in the first two bytes of a three-byte UTF-8 sequence. Each of those
        // bytes, like the lone 0xFF, becomes its own mark, 0xDC00 plus the byte.
        QByteArray second("bad\xffname\xe2\x82");
        // Valid UTF-8 (an accented letter and a four-byte emoji) must decode normally and carry no
        // marks.
        QByteArray third("caf\xc3\xa9 \xf0\x9f\x98\x80");
        char* argv[] = {first.data(), second.data(), third.data()};
        const QStringList arguments = platform::commandLineArguments(3, argv);
        QCOMPARE(arguments.size(), 3);
        QCOMPARE(arguments.at(0), QStringLiteral("quorvane"));
        QCOMPARE(arguments.at(1), QStringLiteral("bad") + QChar(0xDCFF) + QStringLiteral("name") +
                                      QChar(0xDCE2) + QChar(0xDC82));
        QVERIFY(platform::holdsMarks(arguments.at(1)));
        // shownText turns each mark into U+FFFD, giving the look-alike a user would see.
        QCOMPARE(platform::shownText(arguments.at(1)), "bad" + Fffd + "name" + Fffd + Fffd);
        QCOMPARE(arguments.at(2), QString::fromUtf8(third));
        QVERIFY(!platform::holdsMarks(arguments.at(2)));
    }

    // Typed into the field or picked: the text Qt shows for the folder.
    void fieldText_data() {
        QTest::addColumn<QByteArrayList>("made");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("written"); // the folder written into, raw; empty: refused
        using B = QByteArrayList;
        QTest::newRow("undecodable folder")
            << B{"bad\xffname"} << "bad" + Fffd + "name" << QByteArray();
        QTest::newRow("look-alike beside an undecodable folder")
            << B{"bad\xffname", "bad\xef\xbf\xbdname"} << "bad" + Fffd + "name" << QByteArray();
        QTest::newRow("UTF-8 link into an undecodable folder")
            << B{"bad\xffname", "link>bad\xffname"} << "link" << QByteArray();
        QTest::newRow("folder really named with U+FFFD")
            << B{"real\xef\xbf\xbdname"} << "real" + Fffd + "name"
            << QByteArray("real\xef\xbf\xbdname");
    }
    void fieldText() {
        QFETCH(QByteArrayList, made);
        QFETCH(QString, folder);
        QFETCH(QByteArray, written);
        make(made);
        CreatorFixture fx;
        // Start-up fills the folder field itself, so the row's text is set after it and is the
        // text the create reads.
        fx.creator->startUp();
        fx.view.setFolderText(base_.filePath(folder));
        QVERIFY(fx.create());
        // A written row expects the selected template's file name, in file-name encoding, inside
        // the named raw folder. If nothing is selected, the first template is used.
        checkOutcome(fx, made, base_.filePath(folder),
                     written.isEmpty() ? QByteArray()
                                       : written + '/' +
                                             QFile::encodeName(fx.store->fileName(
                                                 fx.creator->selectedTemplate().value_or(1))));
    }

    // A stored folder whose bytes are not text reads as its look-alike; the create refuses it even
    // where the look-alike is a folder, and the stored bytes stay as they are.
    void storedSetting_data() {
        QTest::addColumn<QByteArrayList>("made");
        QTest::newRow("the undecodable folder is there") << QByteArrayList{"bad\xffname"};
        QTest::newRow("only a look-alike is there") << QByteArrayList{"bad\xef\xbf\xbdname"};
    }
    void storedSetting() {
        QFETCH(QByteArrayList, made);
        make(made);
        const QString iniFile = Settings().filePath();
        QDir().mkpath(QFileInfo(iniFile).path());
        // "Output%20Folder" is the space in the key as QSettings escapes it in INI files. The
        // value holds the raw 0xFF byte, which no QString could carry.
        const QByteArray ini = "[General]\nOutput%20Folder=" + root() + "/bad\xffname\n";
        {
            QFile file(iniFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        QVERIFY(!Settings().outputFolderIsText());
        CreatorFixture fx;
        fx.creator->startUp();
        const QString shown = base_.filePath("bad" + Fffd + "name");
        QCOMPARE(fx.view.folderText, shown);
        QVERIFY(fx.create());
        checkOutcome(fx, made, shown, {});
        QFile file(iniFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The refusal must leave the stored bytes untouched. Writing the look-alike text back
        // would lose the 0xFF byte.
        QCOMPARE(file.readAll(), ini);
    }

private:
    // Checks one create. No error is reported in any case, since a refusal is a message and not an
    // error. The raw tree must hold exactly the made entries plus the written file.
    void checkOutcome(const CreatorFixture& fx, QByteArrayList made, const QString& folder,
                      const QByteArray& written) {
        QCOMPARE(fx.errors.labels(), QList<int>{});
        QByteArrayList expected;
        for (const QByteArray& entry : made) {
            const qsizetype arrow = entry.indexOf('>');
            QByteArray path;
            // Each level's prefix is expected as a folder with '/'. A link's name is expected
            // without one, matching rawTree's lstat.
            for (const QByteArray& level : (arrow > 0 ? entry.first(arrow) : entry).split('/')) {
                path += level;
                expected << path + (arrow > 0 ? "" : "/");
                path += '/';
            }
        }
        // A written file is the only new entry, it is the file opened, and no message is shown.
        if (!written.isEmpty()) {
            expected << written;
            QCOMPARE(fx.desktop.openedFiles,
                     QStringList{QFile::decodeName(root() + '/' + written)});
            QVERIFY(fx.dialogs.messages.empty());
        } else {
            QVERIFY(fx.desktop.openedFiles.isEmpty());
            // A refusal opens nothing and shows exactly one message, naming the folder text as it
            // was shown.
            QCOMPARE(int(fx.dialogs.messages.size()), 1);
            QCOMPARE(fx.dialogs.messages.front().text, folderNameNotTextText().arg(folder));
        }
        std::sort(expected.begin(), expected.end());
        // Sorting and then removing duplicates drops prefixes that several made entries share.
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        QCOMPARE(rawTree(root()), expected);
    }
};

QTEST_GUILESS_MAIN(UndecodableFoldersTest)
#include "tst_undecodablefolders.moc"
