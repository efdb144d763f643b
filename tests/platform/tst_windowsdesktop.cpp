// The Windows desktop behind the program: the shell's Desktop folder, the probe for the
// presentation application's automation server, and the shell's answer for a file it cannot
// open. Windows only (under Wine in scripts/test-windows); Linux's desktop is covered elsewhere.

#include "platform/Desktop.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <objbase.h>
#endif

class TestWindowsDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifndef Q_OS_WIN
        QSKIP("Windows only: the shell and COM behind the Windows desktop");
#endif
    }

    void desktopFolderIsAnExistingFolderInNativeForm() {
        const std::optional<QString> folder = platform::makeSystemDesktop()->desktopFolder();
        QVERIFY(folder.has_value());
        QVERIFY2(QFileInfo(*folder).isDir(), qPrintable(*folder));
        QVERIFY(QDir::isAbsolutePath(*folder));
        QCOMPARE(*folder, QDir::toNativeSeparators(*folder));
        QVERIFY(!folder->endsWith(QLatin1Char('\\')));
    }

    void probeSaysNoWhenNoAutomationServerIsRegistered() {
#ifdef Q_OS_WIN
        // The unit tests' Wine prefix registers none; a PC with the application installed does.
        CLSID clsid;
        if (SUCCEEDED(CLSIDFromProgID(L"PowerPoint.Application", &clsid)))
            QSKIP("an automation server is registered on this machine");
#endif
        QVERIFY(!platform::makeSystemDesktop()->presentationApplicationAvailable());
    }

    void openingAMissingFileIsRefused() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("missing.pot"));
        // The reason names the file as the user knows it.
        const QString reason = platform::makeSystemDesktop()->openFile(missing, nullptr);
        QVERIFY2(reason.contains(QDir::toNativeSeparators(missing)), qPrintable(reason));
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QTEST_MAIN(TestWindowsDesktop)
#include "tst_windowsdesktop.moc"
