// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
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

    // A piece of text of one font as `pdftohtml -xml` finds it, its place in pixels of 1/108
    // inch (the tool's zoom of 1.5 on points).
    struct Run {
        std::string text;
        std::string font;  // the font's name, less the tag of its subset ("ABCDEF+")
        int left = 0;
        int width = 0;
    };
    std::vector<Run> runs() const
    {
        const std::string xml = output("pdftohtml -xml -i -q -stdout '" + path_ + "'");
        std::map<std::string, std::string> fonts;
        const std::regex fontspec(
            R"re(<fontspec id="(\d+)"[^>]* family="(?:[A-Z]{6}\+)?([^"]*)")re");
        for (std::sregex_iterator m(xml.begin(), xml.end(), fontspec), end; m != end; ++m)
            fonts[(*m)[1]] = (*m)[2];
        std::vector<Run> runs;
        const std::regex text(
            R"re(<text [^>]*left="(-?\d+)" width="(\d+)"[^>]* font="(\d+)">(.*?)</text>)re");
        for (std::sregex_iterator m(xml.begin(), xml.end(), text), end; m != end; ++m)
            runs.push_back({(*m)[4], fonts[(*m)[3]], std::stoi((*m)[1]), std::stoi((*m)[2])});
        return runs;
    }

    // The document's first image as it is stored, written out losslessly.
    QImage firstImage() const
    {
        QTemporaryDir dir;
        const std::string prefix = dir.filePath(QStringLiteral("image")).toStdString();
        output("pdfimages -png -f 1 -l 1 '" + path_ + "' '" + prefix + "'");
        return QImage(QString::fromStdString(prefix + "-000.png"));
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
