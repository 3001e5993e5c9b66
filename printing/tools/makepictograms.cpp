// Turns the pixel-art pictograms (printing/pictograms/*.txt) into the Windows
// bitmaps the label printer is sent. Run at build time:
//
//   makepictograms <pictures folder> <tables.cpp>   every picture as a C++ table
//   makepictograms --bmp <picture.txt> <file.bmp>    one picture as a bitmap file
//
// A picture file holds comment lines starting with "//", an optional line
// "bits 8" (default: 1 bit per pixel), and the rows of the picture from top to
// bottom, '#' for a dark pixel and '.' for a light one. Other lines are
// ignored.
//
// The bitmap: 14-byte file header, 40-byte information header, palette (two
// entries black/white for 1 bit; 256 grey steps for 8 bits, black first), then
// the rows bottom-up, each padded to 4 bytes. Dark pixels are palette index 0.
// Bits and bytes beyond the picture's width are written light, so a printer
// that ignores the width still prints nothing there.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture
{
    std::string name;
    int bits = 1;
    std::vector<std::string> rows; // top to bottom
};

struct Failure
{
    std::string message;
};

bool startsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

Picture readPicture(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Failure{file.string() + ": cannot be read"};
    Picture picture;
    picture.name = file.stem().string();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (startsWith(line, "bits")) {
            if (line == "bits 1" || line == "bits 8")
                picture.bits = line.back() - '0';
            else
                throw Failure{file.string() + ": not a depth line: '" + line + "'"};
        } else if (startsWith(line, "#") || startsWith(line, ".")) {
            if (line.find_first_not_of("#.") != std::string::npos)
                throw Failure{file.string() + ": not a picture row: '" + line + "'"};
            picture.rows.push_back(line);
        }
    }
    if (picture.rows.empty())
        throw Failure{file.string() + ": no picture rows"};
    for (const std::string &row : picture.rows) {
        if (row.size() != picture.rows.front().size())
            throw Failure{file.string() + ": rows of different widths (" + std::to_string(row.size()) + " and "
                          + std::to_string(picture.rows.front().size()) + ")"};
    }
    return picture;
}

class Bytes
{
public:
    void u8(uint32_t value) { data.push_back(static_cast<unsigned char>(value & 0xFF)); }
    void u16(uint32_t value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(uint32_t value)
    {
        u16(value);
        u16(value >> 16);
    }
    std::vector<unsigned char> data;
};

std::vector<unsigned char> encodeBmp(const Picture &picture)
{
    const uint32_t width = uint32_t(picture.rows.front().size());
    const uint32_t height = uint32_t(picture.rows.size());
    const bool oneBit = picture.bits == 1;
    // Each row padded to a multiple of 4 bytes.
    const uint32_t rowBytes = oneBit ? (width + 31) / 32 * 4 : (width + 3) / 4 * 4;
    const uint32_t colours = oneBit ? 2 : 256;
    const uint32_t offset = 14 + 40 + 4 * colours;
    const uint32_t imageSize = rowBytes * height;

    Bytes out;
    // File header.
    out.u8('B');
    out.u8('M');
    out.u32(offset + imageSize);
    out.u32(0);
    out.u32(offset);
    // Information header.
    out.u32(40);
    out.u32(width);
    out.u32(height); // positive: rows bottom-up
    out.u16(1);      // planes
    out.u16(uint32_t(picture.bits));
    out.u32(0); // no compression
    out.u32(imageSize);
    out.u32(8000); // 8 dots per mm, as the printer prints
    out.u32(8000);
    out.u32(colours);
    out.u32(0);
    // Palette: blue, green, red, reserved; black first.
    for (uint32_t i = 0; i < colours; ++i) {
        const uint32_t grey = oneBit ? (i ? 0xFF : 0) : i;
        out.u32(grey | grey << 8 | grey << 16);
    }
    // Rows, bottom-up.
    for (auto row = picture.rows.rbegin(); row != picture.rows.rend(); ++row) {
        const auto dark = [&](uint32_t x) { return x < width && (*row)[x] == '#'; };
        for (uint32_t b = 0; b < rowBytes; ++b) {
            if (oneBit) {
                uint32_t value = 0;
                for (uint32_t bit = 0; bit < 8; ++bit)
                    value |= (dark(b * 8 + bit) ? 0u : 1u) << (7 - bit);
                out.u8(value);
            } else {
                out.u8(dark(b) ? 0 : 255);
            }
        }
    }
    return out.data;
}

std::string table(const Picture &picture, const std::vector<unsigned char> &bmp)
{
    std::ostringstream out;
    out << "// " << picture.name << ": " << picture.rows.front().size() << " x " << picture.rows.size() << ", "
        << picture.bits << " bit, " << bmp.size() << " bytes\n";
    out << "const unsigned char " << picture.name << "[" << bmp.size() << "] = {";
    for (size_t i = 0; i < bmp.size(); ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02x,", bmp[i]);
        out << (i % 12 == 0 ? "\n    " : " ") << hex;
    }
    out << "\n};\n\n";
    return out.str();
}

// Written only when it changed, so an unchanged table does not rebuild the
// library.
void writeIfChanged(const fs::path &file, const std::string &text)
{
    std::ifstream old(file, std::ios::binary);
    if (old) {
        const std::string was((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (was == text)
            return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw Failure{file.string() + ": cannot be written"};
}

void writeTables(const fs::path &folder, const fs::path &output)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::string tables;
    std::string entries;
    for (const fs::path &file : files) {
        const Picture picture = readPicture(file);
        const std::vector<unsigned char> bmp = encodeBmp(picture);
        tables += table(picture, bmp);
        entries += "    {\"" + picture.name + "\", " + picture.name + ", " + std::to_string(bmp.size()) + "},\n";
    }
    writeIfChanged(output,
                   "// Generated by printing/tools/makepictograms from printing/pictograms/*.txt.\n"
                   "// Edit the pictures there, not this file.\n\n"
                   "#include \"printing/pictograms.h\"\n\n"
                   "namespace {\n\n"
                       + tables + "} // namespace\n\n"
                       + "const Pictograms::Entry Pictograms::entries[] = {\n" + entries + "};\n"
                       + "const int Pictograms::entryCount = " + std::to_string(files.size()) + ";\n");
}

void writeBmp(const fs::path &picture, const fs::path &output)
{
    const std::vector<unsigned char> bmp = encodeBmp(readPicture(picture));
    writeIfChanged(output, std::string(bmp.begin(), bmp.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "--bmp")
            writeBmp(args[1], args[2]);
        else if (args.size() == 2 && !startsWith(args[0], "--"))
            writeTables(args[0], args[1]);
        else {
            std::fprintf(stderr, "usage: makepictograms <pictures folder> <tables.cpp>\n"
                                 "       makepictograms --bmp <picture.txt> <file.bmp>\n");
            return 2;
        }
    } catch (const Failure &failure) {
        std::fprintf(stderr, "makepictograms: %s\n", failure.message.c_str());
        return 1;
    } catch (const fs::filesystem_error &error) {
        std::fprintf(stderr, "makepictograms: %s\n", error.what());
        return 1;
    }
    return 0;
}
