// The Windows desktop behind the program: the shell's Desktop folder, the check for an application
// the shell opens both template types with, and the shell's answer for a file it cannot open.
// Windows only (under Wine in scripts/test-windows); Linux's desktop is covered elsewhere.

#include "platform/Desktop.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

const wchar_t* const TemplateExtensions[] = {L".pot", L".potx"};

// File types are registered in HKEY_CLASSES_ROOT, the view the shell reads (Wine's has no
// per-user part).
bool classExists(const std::wstring& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool setDefaultValue(const std::wstring& path, const std::wstring& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG result =
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void removeClass(const std::wstring& name) {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, name.c_str());
    RegDeleteKeyW(HKEY_CLASSES_ROOT, name.c_str());
}

// A file type whose open command starts a program, as an installer registers it.
const std::wstring TestProgId = L"QuorvaneTest.Template";

} // namespace
#endif

class TestWindowsDesktop : public QObject {
    Q_OBJECT

#ifdef Q_OS_WIN
    // The registrations this test made, and only those, go again.
    void removeRegistrations() {
        if (!ownsRegistrations_)
            return;
        for (const wchar_t* extension : TemplateExtensions)
            removeClass(extension);
        removeClass(TestProgId);
    }
    void registerOpener(const QString& program, const QStringList& extensions) {
        const std::wstring command =
            L"\"" + QDir::toNativeSeparators(program).toStdWString() + L"\" \"%1\"";
        QVERIFY(setDefaultValue(TestProgId + L"\\shell\\open\\command", command));
        for (const QString& extension : extensions)
            QVERIFY(setDefaultValue(extension.toStdWString(), TestProgId));
    }
    bool ownsRegistrations_ = false;
#endif

private slots:
    void initTestCase() {
#ifndef Q_OS_WIN
        QSKIP("Windows only: the shell behind the Windows desktop");
#else
        // A machine with either type registered keeps its registrations untouched.
        ownsRegistrations_ =
            !classExists(L".pot") && !classExists(L".potx") && !classExists(TestProgId);
#endif
    }
    void cleanup() {
#ifdef Q_OS_WIN
        removeRegistrations();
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

    void noApplicationWhenNothingOpensTemplates() {
#ifdef Q_OS_WIN
        // The unit tests' Wine prefix registers nothing for them; a PC with an office suite does.
        if (platform::makeSystemDesktop()->presentationApplicationAvailable())
            QSKIP("an application for the template types is registered on this machine");
#endif
        QVERIFY(!platform::makeSystemDesktop()->presentationApplicationAvailable());
    }

#ifdef Q_OS_WIN
    void applicationWhenTheShellOpensBothTypes_data() {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<bool>("programExists");
        QTest::addColumn<bool>("available");
        QTest::newRow("both types") << QStringList{".pot", ".potx"} << true << true;
        QTest::newRow(".pot only") << QStringList{".pot"} << true << false;
        QTest::newRow(".potx only") << QStringList{".potx"} << true << false;
        QTest::newRow("program missing") << QStringList{".pot", ".potx"} << false << false;
    }
    void applicationWhenTheShellOpensBothTypes() {
        QFETCH(QStringList, extensions);
        QFETCH(bool, programExists);
        QFETCH(bool, available);
        if (!ownsRegistrations_)
            QSKIP("file types of these names are registered already");
        if (platform::makeSystemDesktop()->presentationApplicationAvailable())
            QSKIP("an application for the template types is registered machine-wide");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Any program will do: the check starts nothing.
        const QString program = programExists ? QCoreApplication::applicationFilePath()
                                              : dir.filePath(QStringLiteral("missing.exe"));
        registerOpener(program, extensions);
        QCOMPARE(platform::makeSystemDesktop()->presentationApplicationAvailable(), available);
    }
#endif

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
