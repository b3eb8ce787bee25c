#pragma once
// Zip archives put together byte by byte, for shapes no archiver writes: an end record whose count
// lies, a zip64 end record that claims less than its directory holds, copies of the end record.
// Building them in memory takes milliseconds where libzip takes minutes for a million entries.

#include <QByteArray>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

// Fields little-endian, each a value and its size in bytes.
inline QByteArray ZipFields(std::initializer_list<std::pair<quint64, int>> fields) {
    QByteArray bytes;
    for (const auto& [value, size] : fields)
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

inline quint64 ZipField(const QByteArray& bytes, qsizetype at, int size) {
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

// What the local and the directory header of an empty stored file share: version needed, flags,
// method, time, date (1 Jan 1980), checksum, both sizes and the lengths of name and extra field.
inline QByteArray ZipEntryFields(const QByteArray& name, const QByteArray& extra) {
    return ZipFields({{20, 2},
                      {0, 2},
                      {0, 2},
                      {0, 2},
                      {0x21, 2},
                      {0, 4},
                      {0, 4},
                      {0, 4},
                      {quint64(name.size()), 2},
                      {quint64(extra.size()), 2}});
}

inline QByteArray ZipLocalHeader(const QByteArray& name, const QByteArray& extra = {}) {
    return ZipFields({{0x04034b50, 4}}) + ZipEntryFields(name, extra) + name + extra;
}

// The directory header of an empty stored file whose local header is at offset: version made by,
// the shared fields, then comment length, disk, attributes and the offset.
inline QByteArray ZipCentralHeader(const QByteArray& name, quint64 offset, const QByteArray& extra = {}) {
    return ZipFields({{0x02014b50, 4}, {20, 2}}) + ZipEntryFields(name, extra) +
           ZipFields({{0, 2}, {0, 2}, {0, 2}, {0, 4}, {offset, 4}}) + name + extra;
}

// An end record of a directory of size bytes at offset, claiming entries (0xffff for more).
inline QByteArray ZipEndRecord(quint64 entries, quint64 size, quint64 offset) {
    entries = std::min<quint64>(entries, 0xffff);
    return ZipFields(
        {{0x06054b50, 4}, {0, 2}, {0, 2}, {entries, 2}, {entries, 2}, {size, 4}, {offset, 4}, {0, 2}});
}

// Where the end record stands in an archive that ends in it, without a comment.
inline qsizetype ZipEndWithoutComment(const QByteArray& archive) {
    const qsizetype end = archive.size() - 22;
    if (end < 0 || ZipField(archive, end, 4) != 0x06054b50 || ZipField(archive, end + 20, 2) != 0)
        throw std::invalid_argument("no end record without comment at the end");
    return end;
}

// The archive, which ends in its end record without a comment, with this comment.
inline QByteArray WithZipComment(QByteArray archive, const QByteArray& comment) {
    const qsizetype end = ZipEndWithoutComment(archive);
    return archive.replace(end + 20, 2, ZipFields({{quint64(comment.size()), 2}})) + comment;
}

// The archive, which ends in its end record without a comment, with this comment on the last header
// of its directory, which has none.
inline QByteArray WithLastEntryComment(QByteArray archive, const QByteArray& comment) {
    const qsizetype end = ZipEndWithoutComment(archive);
    const auto size = qsizetype(ZipField(archive, end + 12, 4));
    qsizetype last = -1;
    for (qsizetype at = qsizetype(ZipField(archive, end + 16, 4)); at < end;
         at += 46 + qsizetype(ZipField(archive, at + 28, 2) + ZipField(archive, at + 30, 2) +
                              ZipField(archive, at + 32, 2)))
        last = at;
    if (last < 0 || ZipField(archive, last + 32, 2) != 0)
        throw std::invalid_argument("no last directory header without comment");
    archive.replace(last + 32, 2, ZipFields({{quint64(comment.size()), 2}}));
    archive.insert(end, comment);
    return archive.replace(end + comment.size() + 12, 4, ZipFields({{quint64(size + comment.size()), 4}}));
}

// An end record's signature with fields as the bytes of a picture or of packed data may hold them:
// a count of 50,001, but disk numbers no archive has; no zero byte, so a text may hold it too.
inline QByteArray ForeignEndRecord() {
    return ZipFields({{0x06054b50, 4},
                      {0x02119a3f, 4},
                      {50'001, 2},
                      {50'001, 2},
                      {0x01010101, 4},
                      {0x01010101, 4},
                      {0x0101, 2}});
}

// The archive's end record, the last 22 bytes, claiming entries instead.
inline QByteArray ZipEndRecordClaiming(const QByteArray& archive, quint64 entries) {
    return archive.right(22).replace(8, 4, ZipFields({{entries, 2}, {entries, 2}}));
}

// The zip64 end record, standing at at, and its locator; here, when given, is the count of entries
// on this disk, which archives give as the total.
inline QByteArray Zip64EndRecords(quint64 entries, quint64 size, quint64 offset, quint64 at,
                                  std::optional<quint64> here = {}) {
    return ZipFields({{0x06064b50, 4},
                      {44, 8},
                      {45, 2},
                      {45, 2},
                      {0, 4},
                      {0, 4},
                      {here.value_or(entries), 8},
                      {entries, 8},
                      {size, 8},
                      {offset, 8},
                      {0x07064b50, 4},
                      {0, 4},
                      {at, 8},
                      {1, 4}});
}

struct TZipShape {
    qint64 padding = 0;  // empty entries added, "padding/0", "padding/1", ...
    qint64 claimed = -1; // the count the end records give; -1 for the true one
    bool zip64 = false;  // the count in a zip64 end record, which the end record then leaves to it
    int copies = 0;      // of the end record, after it
};

// An archive as libzip writes it (one end record, without comment or zip64 records) given this
// shape; an empty archive gives one of the padding alone.
inline QByteArray ShapedZip(const QByteArray& archive, const TZipShape& shape) {
    QByteArray data, directory;
    qint64 entries = 0;
    if (!archive.isEmpty()) {
        const qsizetype end = archive.size() - 22;
        if (end < 0 || ZipField(archive, end, 4) != 0x06054b50)
            throw std::invalid_argument("no end record where libzip puts it");
        entries = qint64(ZipField(archive, end + 10, 2));
        const auto at = qsizetype(ZipField(archive, end + 16, 4));
        data = archive.left(at);
        directory = archive.mid(at, qsizetype(ZipField(archive, end + 12, 4)));
    }
    for (qint64 i = 0; i < shape.padding; ++i) {
        const QByteArray name = "padding/" + QByteArray::number(i);
        directory += ZipCentralHeader(name, quint64(data.size()));
        data += ZipLocalHeader(name);
    }
    entries += shape.padding;
    const quint64 claimed = quint64(shape.claimed >= 0 ? shape.claimed : entries);
    const quint64 size = quint64(directory.size()), offset = quint64(data.size());
    const QByteArray record = ZipEndRecord(shape.zip64 ? 0xffff : claimed, size, offset);
    return data + directory +
           (shape.zip64 ? Zip64EndRecords(claimed, size, offset, offset + size) : QByteArray()) +
           record.repeated(shape.copies + 1);
}
