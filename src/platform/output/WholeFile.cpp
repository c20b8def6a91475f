// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/Language.h"

// Written by hand on the system's calls rather than through the toolkit's save file, which
// tells its failures in English words only and does not see a failed flush to the disk: the
// user is told the cause, and a network folder reports a full disk only there.

namespace {

std::string reasonFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return translated("Saving", "保存する場所の空きが足りません。");
    case EACCES:
    case EPERM:
        return translated("Saving", "この場所に保存する権限がありません。");
    case EROFS:
        return translated("Saving", "この場所は読み取り専用で、保存できません。");
    case ENOENT:
    case ENOTDIR:
        return translated("Saving", "保存するフォルダーが見つかりません。");
    case EISDIR:
        return translated("Saving", "同じ名前のフォルダーがあります。");
    case ENAMETOOLONG:
        return translated("Saving", "ファイル名が長すぎます。");
    case EFBIG:
        return translated("Saving", "ファイルが大きすぎます。");
    case EIO:
        return translated("Saving", "ディスクの読み書きでエラーが起きました。");
    default:
        return filledIn(translated("Saving", "ファイルを書き込めませんでした（エラー番号 %1）。"),
                        {std::to_string(error)});
    }
}

FileOutcome failed(int error) { return {false, reasonFor(error)}; }

// A new file beside `target` that nobody else has, with the permissions a new file gets
// there; its name goes into `name`.
int createBeside(const std::filesystem::path& target, std::string& name)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int tries = 0; tries < 100; ++tries) {
        name = (target.parent_path() / (".enshukaku-" + std::to_string(random()))).string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// 0, or the error of the first call that failed.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A file written over keeps its permissions.
int keepPermissions(int fd, const std::string& path)
{
    struct stat old {};
    if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return 0;
    return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

}  // namespace

FileOutcome writeWholeFile(const std::string& path, std::string_view bytes)
{
    std::string temporary;
    const int fd = createBeside(path, temporary);
    if (fd < 0)
        return failed(errno);
    int error = writeAll(fd, bytes);
    if (!error)
        error = keepPermissions(fd, path);
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (!error && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error) {
        unlink(temporary.c_str());
        return failed(error);
    }
    return {true, {}};
}
