// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PngWriter.h"

#include <QImage>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <vector>

namespace orvanta {

namespace {

// zlib's fast levels (1 to 3) take half the work of the others (4 and up) on the diagram; of them,
// 3 writes the smallest file.
constexpr int copyLevel = 3;

// The CRC-32 of PNG's chunks (ISO 3309; polynomial 0xedb88320, reflected), a byte at a time.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc(const char* bytes, qsizetype length)
{
    std::uint32_t c = 0xffffffffu;
    for (qsizetype i = 0; i < length; ++i)
        c = crcTable[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void AppendBig(QByteArray& out, std::uint32_t value)
{
    const std::uint32_t big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

// A chunk: its length, its type and data, and the CRC of those.
void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data)
{
    AppendBig(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    AppendBig(out, Crc(out.constData() + start, out.size() - start));
}

// The image's rows as PNG's scan lines: a filter byte, then each byte as it is (None) or less the
// one above it, modulo 256 (Up; the row above the first is zero).
QByteArray FilteredRows(const QImage& image, bool alpha, PngFilter filter)
{
    const int width = image.width(), height = image.height();
    const int channels = alpha ? 4 : 3;
    const qsizetype rowBytes = 1 + static_cast<qsizetype>(width) * channels;
    QByteArray rows(rowBytes * height, Qt::Uninitialized);
    auto* out = reinterpret_cast<std::uint8_t*>(rows.data());
    const std::vector<QRgb> zero(static_cast<std::size_t>(width), 0);
    const QRgb* above = zero.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = static_cast<std::uint8_t>(filter);
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x], q = above[x];
            *out++ = static_cast<std::uint8_t>((p >> 16) - (q >> 16)); // red
            *out++ = static_cast<std::uint8_t>((p >> 8) - (q >> 8)); // green
            *out++ = static_cast<std::uint8_t>(p - q); // blue
            if (alpha)
                *out++ = static_cast<std::uint8_t>((p >> 24) - (q >> 24));
        }
        if (filter == PngFilter::Up)
            above = row;
    }
    return rows;
}

} // namespace

QByteArray PngOf(const QImage& image) { return PngOf(image, PngFilter::Up, copyLevel); }

QByteArray PngOf(const QImage& source, PngFilter filter, int level)
{
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);

    QByteArray header;
    AppendBig(header, static_cast<std::uint32_t>(image.width()));
    AppendBig(header, static_cast<std::uint32_t>(image.height()));
    header.append(char(8)); // bits a channel
    header.append(char(alpha ? 6 : 2)); // RGBA or RGB
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    AppendChunk(png, "IHDR", header);

    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray physical;
        AppendBig(physical, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        AppendBig(physical, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        physical.append(char(1)); // the metre
        AppendChunk(png, "pHYs", physical);
    }

    // qCompress writes the zlib stream that IDAT holds after a 4-byte length of its own.
    AppendChunk(png, "IDAT", qCompress(FilteredRows(image, alpha, filter), level).mid(4));
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace orvanta
