#include "platform/FileSystem.h"
#include "platform/WindowsErrors.h"

#include "common/Failure.h"
#include "platform/ChunkedWrite.h"
#include "platform/FileSystemShared.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <utility>
// clang-format off
#include <windows.h>
#include <aclapi.h>
// clang-format on

namespace platform {
namespace {

using shared::failAt;
using shared::LongestTemporaryName;
using shared::randomTemporaryName;
using shared::reached;
using shared::ShortestTemporaryName;

constexpr qint64 BufferBytes = qint64(1) << 20;

[[noreturn]] void fail(DWORD error) {
    throw Failure(describe(error));
}

std::wstring nativeName(const QString& path) {
    // A NUL would end the name early in the system calls and reach a different file.
    if (path.contains(QChar(0)))
        fail(ERROR_INVALID_NAME);
    return QDir::toNativeSeparators(path).toStdWString();
}

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    Handle() = default;
    explicit Handle(HANDLE handle)
        : h(handle) {}
    Handle(Handle&& other) noexcept
        : h(std::exchange(other.h, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    bool valid() const { return h != INVALID_HANDLE_VALUE; }
};

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

// CON, NUL, COM1 and the like name devices in every folder, with or without an extension.
bool isDeviceName(const QString& path) {
    static const QRegularExpression devices(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9\\x{B9}\\x{B2}\\x{B3}]|"
                       "LPT[0-9\\x{B9}\\x{B2}\\x{B3}])(\\..*)?[ .]*$"),
        QRegularExpression::CaseInsensitiveOption);
    return devices.match(QFileInfo(path).fileName()).hasMatch();
}

// Whether the handle is a file on a disk (not a pipe, console or device), and its attributes.
bool isDiskFile(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
    return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info);
}

// Whether sid is the user of this process's token. Asked on its own because Wine's
// CheckTokenMembership counts only the token's groups, not its user.
bool isTokenUser(PSID sid) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    alignas(TOKEN_USER) char buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    const bool same = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
                      EqualSid(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, sid);
    CloseHandle(token);
    return same;
}

// Whether the file's owner is the user running the program (or a group the user acts as, such as
// Administrators for files an elevated program made).
bool ownedByUser(HANDLE h) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                        nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    BOOL member = FALSE;
    const bool owned =
        owner && (isTokenUser(owner) || (CheckTokenMembership(nullptr, owner, &member) && member));
    LocalFree(descriptor);
    return owned;
}

// Removes temporary files a killed write of this program left in the folder: names of its own
// pattern, regular files of the user's that no one has open. A write under way holds its file
// without sharing, so it is never taken for a leftover.
void removeStaleTemporaryFiles(const QString& folder) {
    const std::wstring pattern =
        QDir::toNativeSeparators(folder + QStringLiteral("/.*")).toStdWString();
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (!shared::isTemporaryName(name) ||
            (found.dwFileAttributes &
             (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
            continue;
        const std::wstring path =
            QDir::toNativeSeparators(folder + QLatin1Char('/') + name).toStdWString();
        const Handle file(CreateFileW(path.c_str(), DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES, 0,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr));
        BY_HANDLE_FILE_INFORMATION info{};
        if (!file.valid() || !isDiskFile(file.h, info) ||
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            !ownedByUser(file.h))
            continue;
        // Deleted through the handle that was checked, when it closes.
        FILE_DISPOSITION_INFO disposition{TRUE};
        SetFileInformationByHandle(file.h, FileDispositionInfo, &disposition, sizeof disposition);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber,
            (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow)};
}

// A new file under construction: written under a temporary name of at most the final name's
// length (in UTF-16 units, all ASCII, so no pair is split), held without sharing while it is
// written, moved to the final name without replacing, and removed unless it got there.
class NewFile {
public:
    NewFile(const Folder& folder, const QString& finalName)
        : shown_(shared::pathIn(folder, finalName)) {
        if (finalName.isEmpty() || finalName.contains(QLatin1Char('/')) ||
            finalName.contains(QLatin1Char('\\')))
            fail(ERROR_INVALID_NAME);
        target_ = nativeName(shown_);
        removeStaleTemporaryFiles(folder.path());
        const qsizetype length =
            std::clamp(finalName.size(), ShortestTemporaryName, LongestTemporaryName);
        for (int attempt = 0; !file_.valid(); ++attempt) {
            temporary_ = QDir::toNativeSeparators(folder.path() + QLatin1Char('/') +
                                                  randomTemporaryName(length))
                             .toStdWString();
            file_.h = CreateFileW(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            if (!file_.valid() && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100)) {
                temporary_.clear();
                fail(GetLastError());
            }
        }
        reached(testing::WriteStep::TemporaryCreated);
    }

    ~NewFile() {
        if (file_.valid()) {
            CloseHandle(file_.h);
            file_.h = INVALID_HANDLE_VALUE;
        }
        if (!temporary_.empty())
            DeleteFileW(temporary_.c_str());
    }

    HANDLE handle() const { return file_.h; }

    // Throws a Failure naming the file being written.
    [[noreturn]] void fail(DWORD error) const {
        failAt(shared::cannotWrite(), shown_, describe(error));
    }

    NewFileResult place(FileIdentity* written) {
        reached(testing::WriteStep::BytesWritten);
        if (!FlushFileBuffers(file_.h))
            fail(GetLastError());
        reached(testing::WriteStep::BytesSynced);
        BY_HANDLE_FILE_INFORMATION info{};
        const bool identified = GetFileInformationByHandle(file_.h, &info);
        const bool closed = CloseHandle(file_.h);
        file_.h = INVALID_HANDLE_VALUE;
        if (!closed)
            fail(GetLastError());
        // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file that is there.
        if (!MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = GetLastError();
            if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
                return NewFileResult::AlreadyExists;
            fail(error);
        }
        temporary_.clear();
        if (written && identified)
            *written = identityOf(info);
        reached(testing::WriteStep::Linked);
        reached(testing::WriteStep::FolderSynced);
        return NewFileResult::Written;
    }

private:
    QString shown_;
    std::wstring target_;
    std::wstring temporary_;
    Handle file_;
};

void writeAll(const NewFile& file, const char* p, qint64 left) {
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qint64>(left, BufferBytes));
        if (!WriteFile(file.handle(), p, chunk, &written, nullptr))
            file.fail(GetLastError());
        p += written;
        left -= written;
    }
}

// Opens a file for reading without following a final link when asked, without waiting on a pipe
// or device: only a file on a disk that is not a folder is kept.
Handle openDiskFile(const std::wstring& name, bool follow, DWORD& error) {
    Handle file(CreateFileW(
        name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT),
        nullptr));
    error = file.valid() ? ERROR_SUCCESS : GetLastError();
    return file;
}

} // namespace

Folder Folder::open(const QString& path) {
    // No FILE_SHARE_DELETE: the folder, and so the folders above it, cannot be renamed or removed
    // while the write goes on.
    const HANDLE h = CreateFileW(nativeName(path).c_str(), FILE_LIST_DIRECTORY,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        failAt(shared::cannotWrite(), path, describe(GetLastError()));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        failAt(shared::cannotWrite(), path, describe(ERROR_DIRECTORY));
    }
    return Folder(reinterpret_cast<qintptr>(h), path);
}

Folder::~Folder() {
    if (handle_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

NewFileResult writeNewFileAtomically(const Folder& folder, const QString& name,
                                     QByteArrayView bytes, const BetweenChunks& betweenChunks,
                                     FileIdentity* written) {
    NewFile file(folder, name);
    writeInChunks(
        bytes.size(),
        [&](qint64 offset, qint64 length) { writeAll(file, bytes.data() + offset, length); },
        betweenChunks);
    return file.place(written);
}

NewFileResult copyIntoNewFile(const Folder& folder, const QString& name, const SourceFile& source,
                              const BetweenChunks& betweenChunks, FileIdentity* written) {
    NewFile file(folder, name);
    const HANDLE from = reinterpret_cast<HANDLE>(source.handle_);
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(from, start, nullptr, FILE_BEGIN))
        failAt(shared::cannotRead(), source.path(), describe(GetLastError()));
    const std::unique_ptr<char[]> buffer(new char[BufferBytes]);
    // The chunks follow one another, so the source is read on from where the last one ended.
    writeInChunks(
        source.size(),
        [&](qint64, qint64 length) {
            for (qint64 done = 0; done < length;) {
                DWORD read = 0;
                const DWORD want = static_cast<DWORD>(std::min(BufferBytes, length - done));
                if (!ReadFile(from, buffer.get(), want, &read, nullptr))
                    failAt(shared::cannotRead(), source.path(), describe(GetLastError()));
                if (read == 0)
                    failAt(shared::cannotRead(), source.path(),
                           QCoreApplication::translate(
                               "platform", "the file became shorter while it was copied"));
                writeAll(file, buffer.get(), read);
                done += read;
            }
        },
        betweenChunks);
    return file.place(written);
}

Entry examine(const Folder& folder, const QString& name) {
    const QString path = shared::pathIn(folder, name);
    switch (pathKind(path)) {
    case PathKind::Missing:
        return {};
    case PathKind::Directory:
        return {EntryKind::Directory, identityAt(path).value_or(FileIdentity{})};
    case PathKind::Other:
        return {EntryKind::Other, {}};
    case PathKind::RegularFile:
        break;
    }
    const Handle file(CreateFileW(nativeName(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.h, &info))
        failAt(shared::cannotExamine(), path, describe(GetLastError()));
    const bool empty = info.nFileSizeHigh == 0 && info.nFileSizeLow == 0;
    return {empty ? EntryKind::EmptyFile : EntryKind::File, identityOf(info)};
}

bool emptyFileInUse(const Folder& folder, const QString& name) {
    // A writer holds its file without sharing: an exclusive open then fails.
    const Handle file(CreateFileW(nativeName(shared::pathIn(folder, name)).c_str(), GENERIC_READ, 0,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    return !file.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

void removeEmptyFile(const Folder& folder, const QString& name, FileIdentity identity) {
    const QString path = shared::pathIn(folder, name);
    const Handle file(CreateFileW(nativeName(path).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.h, &info) ||
        identityOf(info) != identity || info.nFileSizeHigh != 0 || info.nFileSizeLow != 0)
        return;
    // Removed through the handle that was checked, when it closes.
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (!SetFileInformationByHandle(file.h, FileDispositionInfo, &disposition, sizeof disposition))
        failAt(shared::cannotWrite(), path, describe(GetLastError()));
}

std::optional<FileIdentity> identityAt(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return std::nullopt;
    const Handle file(CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                                  FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.h, &info))
        return std::nullopt;
    return identityOf(info);
}

PathKind pathKind(const QString& path) {
    const std::wstring name = nativeName(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        if (isMissing(error))
            return PathKind::Missing;
        failAt(shared::cannotExamine(), path, describe(error));
    }
    if (isDeviceName(path))
        return PathKind::Other;
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory
                                                                  : PathKind::RegularFile;
    // A link: its target is looked at through a handle without any access to the content.
    const Handle target(CreateFileW(name.c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!target.valid() || !isDiskFile(target.h, info))
        return PathKind::Other;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory
                                                              : PathKind::RegularFile;
}

std::optional<QByteArray> readOptionalFile(const QString& path, qint64 maxBytes) {
    const std::wstring name = nativeName(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (isMissing(error))
            return std::nullopt;
        failAt(shared::cannotRead(), path, describe(error));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) || isDeviceName(path))
        return std::nullopt;
    DWORD error = ERROR_SUCCESS;
    const Handle file = openDiskFile(name, true, error);
    if (!file.valid()) {
        if (isMissing(error))
            return std::nullopt;
        failAt(shared::cannotRead(), path, describe(error));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!isDiskFile(file.h, info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return shared::readWhole(
        path, maxBytes, size, describe(ERROR_FILE_TOO_LARGE),
        [&](char* buffer, qint64 want) -> qint64 {
            DWORD read = 0;
            if (!ReadFile(file.h, buffer, static_cast<DWORD>(want), &read, nullptr))
                failAt(shared::cannotRead(), path, describe(GetLastError()));
            return read;
        });
}

void SourceFile::closeHandle(qintptr handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

std::optional<SourceFile> SourceFile::openOwnRegularFile(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)) || isDeviceName(path))
        return std::nullopt;
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return std::nullopt;
    DWORD error = ERROR_SUCCESS;
    Handle file = openDiskFile(name, false, error);
    BY_HANDLE_FILE_INFORMATION info{};
    // Checked again on the open handle, so the file cannot be swapped between test and read.
    if (!file.valid() || !isDiskFile(file.h, info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        !ownedByUser(file.h))
        return std::nullopt;
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    SourceFile source(reinterpret_cast<qintptr>(file.h), size, path);
    file.h = INVALID_HANDLE_VALUE;
    return source;
}

namespace testing {

// Windows has no unnamed files; every write uses a temporary name.
void setUnnamedTemporaryFiles(bool) {}

// A move that never replaces works on every Windows file system: nothing is reserved.
void setReservation(bool) {}

} // namespace testing

} // namespace platform
