/*
 * Builds a font in two stages: Make fills a map from tag to raw table bytes, and Bytes lays those
 * tables out behind a directory. A test can change or erase a table between the stages, and the
 * directory follows because offsets and lengths are computed from the map on each call. To make
 * the directory itself disagree with the data, patch the finished bytes with Put16 or Put32 at the
 * place DirectoryEntry gives.
 */
#pragma once
// A small TrueType font built in memory, table by table, so tests can damage one table of a font
// that is otherwise whole. Glyphs: 0 the missing box, 1 space, 2 'H' (three bars), 3 'I' (one
// bar); 1000 units to the em; H and I kern by -50.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

struct TinyFont {
    std::map<std::string, std::string> tables;  // by tag, in the order the directory lists them

    // The font file: directory, then every table padded to four bytes.
    std::string Bytes() const {
        std::string out;
        const auto count = static_cast<std::uint16_t>(tables.size());
        // Finds the largest power of two not above the count, for the directory's binary search
        // fields. Ten tables give power 8 and log 3, so the fields read 128, 3 and 32.
        std::uint16_t power = 1, log = 0;
        while (power * 2 <= count) power *= 2, ++log;
        U32(out, 0x00010000);
        U16(out, count);
        U16(out, static_cast<std::uint16_t>(power * 16));
        U16(out, log);
        U16(out, static_cast<std::uint16_t>(count * 16 - power * 16));
        // Data begins after the 12-byte header and one 16-byte entry per table, at 172 for ten
        // tables.
        size_t at = 12 + tables.size() * 16;
        for (const auto& [tag, data] : tables) {
            out += tag;
            U32(out, 0);  // checksums are not checked by readers
            U32(out, static_cast<std::uint32_t>(at));
            U32(out, static_cast<std::uint32_t>(data.size()));
            // The entry records the unpadded length while the offset moves on by the padded one.
            // This rounding must match the padding appended below: 78 bytes advance the offset by
            // 80 and get two zeros.
            at += (data.size() + 3) / 4 * 4;
        }
        for (const auto& entry : tables) {
            out += entry.second;
            out.append((4 - entry.second.size() % 4) % 4, '\0');
        }
        return out;
    }

    // Where the directory entry of `tag` starts in Bytes(), or 0 when there is none.
    size_t DirectoryEntry(const std::string& tag) const {
        // Counting in map order works because Bytes writes its entries in that order. Zero cannot
        // be mistaken for an entry, since the first one starts at 12.
        size_t i = 0;
        for (const auto& entry : tables) {
            if (entry.first == tag) return 12 + i * 16;
            ++i;
        }
        return 0;
    }

    // Font files are big-endian. Only the low 16 bits are kept, so a negative value comes out in
    // two's complement.
    static void U16(std::string& out, std::uint32_t v) {
        out += static_cast<char>((v >> 8) & 0xFF);
        out += static_cast<char>(v & 0xFF);
    }
    static void U32(std::string& out, std::uint32_t v) {
        U16(out, v >> 16);
        U16(out, v & 0xFFFF);
    }
    // Overwrites in place and never grows the string, so both bytes must already exist.
    static void Put16(std::string& bytes, size_t at, std::uint32_t v) {
        bytes[at] = static_cast<char>((v >> 8) & 0xFF);
        bytes[at + 1] = static_cast<char>(v & 0xFF);
    }
    static void Put32(std::string& bytes, size_t at, std::uint32_t v) {
        Put16(bytes, at, v >> 16);
        Put16(bytes, at + 2, v & 0xFFFF);
    }

    // A simple glyph from closed outlines of on-curve points.
    using Outline = std::vector<std::pair<int, int>>;
    static std::string Glyph(const std::vector<Outline>& outlines) {
        // A glyph without outlines takes no bytes at all; its two neighbouring loca offsets are
        // then equal, which is how a font marks a blank such as the space.
        if (outlines.empty()) return {};
        // The bounds start outside the signed 16-bit range and inverted, so the first point
        // replaces all four.
        int xMin = 1 << 15, yMin = 1 << 15, xMax = -(1 << 15), yMax = -(1 << 15);
        std::vector<std::pair<int, int>> points;
        std::string out;
        for (const Outline& o : outlines)
            for (auto p : o) {
                points.push_back(p);
                xMin = std::min(xMin, p.first), xMax = std::max(xMax, p.first);
                yMin = std::min(yMin, p.second), yMax = std::max(yMax, p.second);
            }
        U16(out, static_cast<std::uint32_t>(outlines.size()));
        for (int v : {xMin, yMin, xMax, yMax}) U16(out, static_cast<std::uint16_t>(v));
        // Each outline is stored as the index of its last point, counted across the whole glyph:
        // two boxes of four points give 3 and 7.
        size_t end = 0;
        for (const Outline& o : outlines)
            U16(out, static_cast<std::uint32_t>((end += o.size()) - 1));
        U16(out, 0);                        // no instructions
        out.append(points.size(), '\x01');  // on the curve, two-byte coordinates
        for (int axis = 0; axis < 2; ++axis) {
            // All x values come before all y values, each as the difference from the point before.
            // The difference carries over from one outline to the next, so this resets per axis
            // only: x values 50, 50, 450, 450 are written as 50, 0, 400, 0.
            int previous = 0;
            for (auto p : points) {
                const int v = axis == 0 ? p.first : p.second;
                U16(out, static_cast<std::uint16_t>(v - previous));
                previous = v;
            }
        }
        return out;
    }
    static Outline Box(int x0, int y0, int x1, int y1) {
        return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    }

    static TinyFont Make() {
        TinyFont f;
        const std::vector<std::string> glyphs = {
            Glyph({Box(50, 0, 450, 700), Box(100, 50, 400, 650)}),
            Glyph({}),
            Glyph({Box(80, 0, 180, 730), Box(520, 0, 620, 730), Box(180, 320, 520, 410)}),
            Glyph({Box(100, 0, 200, 730)}),
        };
        // Indexed like the glyph list above; the two must stay the same length and order.
        const std::vector<int> advances = {500, 320, 700, 300};
        std::string glyf, loca;
        for (const std::string& g : glyphs) {
            U32(loca, static_cast<std::uint32_t>(glyf.size()));
            glyf += g;
            glyf.append((4 - g.size() % 4) % 4, '\0');
        }
        // One offset more than there are glyphs, so the last glyph's length can be found too. The
        // offsets are 0, 56, 56, 136 and 172.
        U32(loca, static_cast<std::uint32_t>(glyf.size()));
        const auto n = static_cast<std::uint32_t>(glyphs.size());

        std::string head;
        U32(head, 0x00010000);
        U32(head, 0x00010000);
        U32(head, 0);
        U32(head, 0x5F0F3CF5);
        U16(head, 0x000B);
        U16(head, 1000);
        head.append(16, '\0');  // created, modified
        // The box around all glyphs: x from 50 to 620, y from 0 to 730. It needs updating when an
        // outline grows past it.
        for (int v : {50, 0, 620, 730}) U16(head, static_cast<std::uint16_t>(v));
        U16(head, 0);  // style
        U16(head, 8);  // smallest readable size
        U16(head, 2);
        // Must agree with the 32-bit offsets written to loca; 0 would announce halved 16-bit ones.
        U16(head, 1);  // long glyph places
        U16(head, 0);

        std::string hhea;
        U32(hhea, 0x00010000);
        U16(hhea, 800);
        U16(hhea, static_cast<std::uint16_t>(-200));
        U16(hhea, 90);  // line gap
        U16(hhea, 700);
        U16(hhea, 50);
        U16(hhea, 80);
        U16(hhea, 620);
        U16(hhea, 1);
        hhea.append(2 + 2 + 8 + 2, '\0');  // caret run and offset, reserved, metric format
        // Every glyph has its own advance and bearing pair in hmtx, so this count equals the glyph
        // count.
        U16(hhea, n);

        std::string maxp;
        U32(maxp, 0x00010000);
        U16(maxp, n);
        // Both maxima come from 'H', with three boxes of four points.
        U16(maxp, 12);  // points
        U16(maxp, 3);   // contours
        maxp.append(4, '\0');
        U16(maxp, 2);  // zones
        maxp.append(16, '\0');

        std::string hmtx;
        for (std::uint32_t i = 0; i < n; ++i) {
            U16(hmtx, static_cast<std::uint32_t>(advances[i]));
            U16(hmtx, 50);
        }

        // format 4: ' ' -> 1, 'H'..'I' -> 2..3, and the closing segment
        std::string sub;
        const std::vector<std::uint16_t> starts = {32, 72, 0xFFFF}, ends = {32, 73, 0xFFFF};
        // Deltas are added modulo 65536: 72 becomes 2 and 73 becomes 3, while 0xFFFF plus 1 wraps
        // to glyph 0.
        const std::vector<std::uint16_t> deltas = {static_cast<std::uint16_t>(1 - 32),
                                                   static_cast<std::uint16_t>(2 - 72), 1};
        const std::uint32_t segments = 3;
        U16(sub, 4);
        // Fourteen header bytes, two reserved ones and eight per segment: 40 in all.
        U16(sub, 16 + segments * 8);
        U16(sub, 0);
        U16(sub, segments * 2);
        U16(sub, 4);
        U16(sub, 1);
        U16(sub, segments * 2 - 4);
        for (auto e : ends) U16(sub, e);
        U16(sub, 0);
        for (auto s : starts) U16(sub, s);
        for (auto d : deltas) U16(sub, d);
        // A zero range offset makes the reader use the delta alone, so no glyph array follows.
        for (std::uint32_t i = 0; i < segments; ++i) U16(sub, 0);
        std::string cmap;
        U16(cmap, 0);
        U16(cmap, 1);
        U16(cmap, 3);  // Windows, Unicode BMP
        U16(cmap, 1);
        // The subtable starts right after the 4-byte header and its single 8-byte record.
        U32(cmap, 12);
        cmap += sub;

        std::string kern;  // version 0, one format-0 table of one pair
        U16(kern, 0);
        U16(kern, 1);
        U16(kern, 0);
        // Fourteen bytes of subtable header plus six for the pair.
        U16(kern, 14 + 6);
        U16(kern, 0x0001);
        U16(kern, 1);
        U16(kern, 6);
        U16(kern, 0);
        U16(kern, 0);
        // Pairs hold glyph indices, not characters, and are ordered: 'H' followed by 'I' kerns,
        // the reverse does not.
        U16(kern, 2);
        U16(kern, 3);
        U16(kern, static_cast<std::uint16_t>(-50));

        std::string post;
        U32(post, 0x00030000);
        post.append(28, '\0');
        std::string name;
        U16(name, 0);
        U16(name, 0);
        U16(name, 6);

        // The map sorts by tag, the order a font directory requires.
        f.tables = {{"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
                    {"kern", kern}, {"loca", loca}, {"maxp", maxp}, {"name", name}, {"post", post}};
        return f;
    }
};

}  // namespace engine::testing
