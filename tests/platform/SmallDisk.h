// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/mount.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A disk of `size` bytes of memory (tmpfs) of the test's own, mounted on a scratch folder for
// as long as it lives. Mounting needs the right to (root); without it `mounted()` is false.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& size, bool readOnly = false)
    {
        const std::string options = "size=" + size;
        mounted_ = dir_.isValid()
            && mount("tmpfs", folder().c_str(), "tmpfs", readOnly ? MS_RDONLY : 0,
                     options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(folder().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::string folder() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return folder() + "/" + name; }

    // Takes up all but `free` bytes of the disk with a file of its own.
    void fillLeaving(std::uintmax_t free)
    {
        const std::uintmax_t available = std::filesystem::space(folder()).available;
        std::ofstream(file(kFiller), std::ios::binary)
            << std::string(available > free ? available - free : 0, 'x');
    }

    // The names of the files on the disk, its filler aside.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            if (entry.path().filename() != kFiller)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    static constexpr const char* kFiller = "filler";
    QTemporaryDir dir_;
    bool mounted_ = false;
};
