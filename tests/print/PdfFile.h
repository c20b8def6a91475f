// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// A PDF file read with poppler's command-line tools.
class PdfFile {
public:
    explicit PdfFile(std::string path) : path_(std::move(path)) {}

    int pages() const { return std::stoi(info("Pages:\\s+(\\d+)", "0")); }

    // The first page's size in points, turned as a viewer shows it.
    double width() const { return turned() ? side(2) : side(1); }
    double height() const { return turned() ? side(1) : side(2); }

    std::string text() const { return output("pdftotext -layout '" + path_ + "' -"); }

    // One of the images of the document, as `pdfimages -list` shows it.
    struct Image {
        std::string type;  // "image", or "smask" for the transparency of one
        int width = 0;
        int height = 0;
        std::string encoding;  // "jpeg" for a JPEG, "image" for a lossless one, ...
    };
    std::vector<Image> images() const
    {
        std::istringstream list(output("pdfimages -list '" + path_ + "'"));
        std::vector<Image> images;
        std::string line;
        for (int header = 0; header < 2 && std::getline(list, line); ++header) {
        }
        while (std::getline(list, line)) {
            std::istringstream row(line);
            std::string page, number, colour, components, bits;
            Image image;
            if (row >> page >> number >> image.type >> image.width >> image.height >> colour
                >> components >> bits >> image.encoding)
                images.push_back(image);
        }
        return images;
    }

    // The first page as an image at `dpi` dots per inch.
    QImage image(int dpi) const
    {
        QTemporaryDir dir;
        const std::string prefix = dir.filePath(QStringLiteral("page")).toStdString();
        output("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " '" + path_ + "' '" +
               prefix + "'");
        return QImage(QString::fromStdString(prefix + ".png"));
    }

private:
    static std::string output(const std::string& command)
    {
        std::string out;
        if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.append(buffer, n);
            pclose(pipe);
        }
        return out;
    }

    std::string info(const std::string& pattern, const std::string& otherwise, int group = 1) const
    {
        const std::string all = output("pdfinfo '" + path_ + "'");
        std::smatch match;
        return std::regex_search(all, match, std::regex(pattern)) ? match[group].str() : otherwise;
    }

    double side(int group) const
    {
        return std::stod(info("Page size:\\s+([\\d.]+) x ([\\d.]+)", "0", group));
    }

    bool turned() const
    {
        const int rotation = std::stoi(info("Page rot:\\s+(\\d+)", "0"));
        return rotation % 180 != 0;
    }

    std::string path_;
};
