// Where the program looks for its hand cursor and skin: beside itself in the build tree, in a copy
// and on Windows; in the data and configuration folders when it runs from the folder it was
// installed to.

#include "control/OptionalFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestOptionalFilePlaces : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    bool linked_ = false;

    QString at(const QString& relative) const { return root_.filePath(relative); }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("usr/bin")));
        QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("build/src")));
        // Like /bin on a merged-/usr system, where the system has such links.
        linked_ = QFile::link(at(QStringLiteral("usr/bin")), at(QStringLiteral("bin"))) &&
                  QFileInfo(at(QStringLiteral("bin"))).canonicalFilePath() ==
                      QFileInfo(at(QStringLiteral("usr/bin"))).canonicalFilePath();
    }

    void places_data() {
        QTest::addColumn<QString>("applicationFolder");
        QTest::addColumn<QString>("programFolder"); // the installed places' program folder
        QTest::addColumn<bool>("installed");
        const QString bin = at(QStringLiteral("usr/bin"));
        QTest::newRow("installed") << bin << bin << true;
        if (linked_) {
            QTest::newRow("installed, reached through a link")
                << at(QStringLiteral("bin")) << bin << true;
            QTest::newRow("installed folder given through a link")
                << bin << at(QStringLiteral("bin")) << true;
        }
        QTest::newRow("build tree") << at(QStringLiteral("build/src")) << bin << false;
        QTest::newRow("no installed places (Windows)") << bin << QString() << false;
        QTest::newRow("installed folder missing")
            << at(QStringLiteral("gone")) << at(QStringLiteral("gone")) << false;
    }
    void places() {
        QFETCH(QString, applicationFolder);
        QFETCH(QString, programFolder);
        QFETCH(bool, installed);
        const InstalledPlaces places{programFolder, QStringLiteral("/usr/share/quorvane"),
                                     QStringLiteral("/etc/quorvane")};
        const QString cursor =
            optionalFilePath(OptionalFile::HandCursor, applicationFolder, places);
        const QString skin = optionalFilePath(OptionalFile::Skin, applicationFolder, places);
        const QString sep = QDir::separator();
        if (installed) {
            QCOMPARE(cursor, "/usr/share/quorvane" + sep + "HAND-M.CUR");
            QCOMPARE(skin, "/etc/quorvane" + sep + "o.cjs");
        } else {
            QCOMPARE(cursor, applicationFolder + sep + "HAND-M.CUR");
            QCOMPARE(skin, applicationFolder + sep + "x" + sep + "o.cjs");
        }
    }
};

QTEST_GUILESS_MAIN(TestOptionalFilePlaces)
#include "tst_optionalfileplaces.moc"
