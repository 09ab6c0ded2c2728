/*
 * Writes files so that a failure is reported as text with the system's reason. ReplaceFileContent
 * fills a temporary file beside the target and moves it over the target only once the content is
 * flushed, so a failed write leaves the old content in place. The two other functions create the
 * target directly with CREATE_NEW and so never overwrite: CreateFileIfMissing takes an existing
 * file as success, WriteNewFile reports it through `exists`.
 */
#include "platform/file_replace.h"

#include <windows.h>

#include <random>
#include <string>

#include "platform/win32/wide_text.h"

namespace platform {

namespace {

std::string Problem(const char* what, DWORD error) {
    std::string text = std::string(what) + ": error " + std::to_string(error);
    wchar_t* message = nullptr;
    // The system allocates the buffer, hence the pointer passed by address and the LocalFree
    // below. Inserts are ignored because no arguments are given for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length != 0 && message != nullptr) {
        std::wstring_view reason(message, length);
        while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' ')) {
            reason.remove_suffix(1);
        }
        text += " (" + win32::FromWide(reason, win32::kShiftJisCodePage) + ")";
    }
    if (message != nullptr) LocalFree(message);
    return text;
}

bool WriteAll(HANDLE file, std::string_view content) {
    while (!content.empty()) {
        // WriteFile counts in 32 bits, so large content goes out in pieces of at most 256 MiB: 600
        // MiB takes 256, 256 and 88. Empty content succeeds without a write.
        const DWORD chunk = content.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

// A new file of a fresh name beside `path`; CREATE_NEW never opens what is
// already there, a planted link included.
HANDLE CreateUniqueFile(const std::filesystem::path& path, std::filesystem::path& created) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::filesystem::path candidate = path;
        candidate += L"." + std::to_wstring(random()) + L".tmp";
        HANDLE file = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            created = candidate;
            return file;
        }
        // Only a name already taken is worth another try; any other error would meet the next name
        // too.
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

FileWriteResult ReplaceFileContent(const std::filesystem::path& path, std::string_view content) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Checked before anything is created. A missing target has no attributes and passes.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return {false, Problem("the file is read-only", ERROR_ACCESS_DENIED)};
    }
    std::filesystem::path temporary;
    HANDLE file = CreateUniqueFile(path, temporary);
    if (file == INVALID_HANDLE_VALUE) return {false, Problem("cannot create a new file in its folder", GetLastError())};
    DWORD error = ERROR_SUCCESS;
    if (!WriteAll(file, content) || !FlushFileBuffers(file)) {
        // A write that succeeds with zero bytes may leave no error code; without the fallback the
        // failure would pass for success and the move would go ahead.
        error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
    }
    // The file was opened without sharing, so it must be closed before it can be moved or deleted.
    CloseHandle(file);
    // Write-through: the move has reached the disk when it returns.
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        return {false, Problem("cannot write the file", error)};
    }
    return {true, {}};
}

FileWriteResult CreateFileIfMissing(const std::filesystem::path& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return {true, {}};
    }
    const DWORD error = GetLastError();
    // Another process may have created it first; that counts as success too, and its content is
    // left alone.
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return {true, {}};
    return {false, Problem("cannot create the file", error)};
}

NewFileResult WriteNewFile(const std::filesystem::path& path, std::string_view content) {
    NewFileResult result;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        result.exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        result.problem = Problem("cannot create the file", error);
        return result;
    }
    const bool written = WriteAll(file, content);
    // Taken before CloseHandle, which may change the last error.
    const DWORD error = written ? 0 : GetLastError();
    if (!CloseHandle(file) || !written) {
        // A partly written file would make the next attempt fail as already existing.
        DeleteFileW(path.c_str());
        result.problem = Problem("cannot write the file", written ? GetLastError() : error);
        return result;
    }
    result.done = true;
    return result;
}

}  // namespace platform
