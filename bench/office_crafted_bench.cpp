// Crafted OpenDocument spreadsheets of a few hundred KB that unzip to a content of up to 256 MiB,
// each read the way the spreadsheet import reads a file, with the time and the peak memory of the
// read. Each is either refused (the label gives the reason) or read within the reader's limits.
// The packages are written once, their content made up while it is compressed, so that even the
// 250 MiB sheet name is never held in memory here. Beside them the shared bzip2 sample, zips
// whose directories cost the archive library more than their end records admit (a million and a
// half empty entries, an end record whose count lies, copies of the end record, some of which claim
// more than the directory holds, extra fields it checks), and valid packages whose bytes hold end
// records or their signature besides their own.
#include "loadchart/cooffice.h"
#include "peak_memory.h"
#include "support/ods_writer.h"
#include "support/raw_zip.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zip.h>

#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// A stretch of content: bytes written times over.
struct Segment {
    QByteArray bytes;
    qint64 times = 1;
};

// The content of a package as a stream for libzip, made up piece by piece as it is asked for.
class TSegmentSource {
public:
    explicit TSegmentSource(std::vector<Segment> segments) : segments_(std::move(segments)) {
        zip_error_init(&error_);
        for (const Segment& segment : segments_)
            size_ += segment.bytes.size() * segment.times;
    }
    ~TSegmentSource() { zip_error_fini(&error_); }

    static zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto* self = static_cast<TSegmentSource*>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->segment_ = 0;
            self->offset_ = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return self->Read(static_cast<char*>(data), qint64(length));
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zip_uint64_t(self->size_);
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error_, data, length);
        case ZIP_SOURCE_FREE:
            delete self;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        default:
            zip_error_set(&self->error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

private:
    zip_int64_t Read(char* data, qint64 length) {
        qint64 done = 0;
        while (done < length && segment_ < segments_.size()) {
            const Segment& segment = segments_[segment_];
            const qint64 unit = segment.bytes.size();
            const qint64 at = offset_ % unit;
            const qint64 n = std::min({length - done, unit - at, unit * segment.times - offset_});
            std::memcpy(data + done, segment.bytes.constData() + at, size_t(n));
            done += n;
            offset_ += n;
            if (offset_ == unit * segment.times) {
                ++segment_;
                offset_ = 0;
            }
        }
        return done;
    }

    std::vector<Segment> segments_;
    qint64 size_ = 0;
    size_t segment_ = 0;
    qint64 offset_ = 0;
    zip_error_t error_;
};

// bytes times over, as segments whose unit is long enough to be copied quickly.
std::vector<Segment> Repeated(const QByteArray& bytes, qint64 times) {
    const qint64 perUnit = std::max<qint64>(1, 4096 / bytes.size());
    std::vector<Segment> segments;
    if (times / perUnit > 0)
        segments.push_back({bytes.repeated(perUnit), times / perUnit});
    if (times % perUnit > 0)
        segments.push_back({bytes, times % perUnit});
    return segments;
}

// Writes a package as WriteOds does, with this content packed with method.
void WriteCraftedOds(const QString& path, std::vector<Segment> content, zip_int32_t method) {
    static const QByteArray kType("application/vnd.oasis.opendocument.spreadsheet");
    static const QByteArray kManifest(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"" +
        kType +
        "\"/><manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>");
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("cannot create " + path.toStdString());
    const zip_int64_t type = zip_file_add(
        archive, "mimetype", zip_source_buffer(archive, kType.constData(), zip_uint64_t(kType.size()), 0), 0);
    zip_set_file_compression(archive, zip_uint64_t(type), ZIP_CM_STORE, 0);
    zip_file_add(archive, "META-INF/manifest.xml",
                 zip_source_buffer(archive, kManifest.constData(), zip_uint64_t(kManifest.size()), 0), 0);
    auto* source = new TSegmentSource(std::move(content));
    const zip_int64_t index = zip_file_add(
        archive, "content.xml", zip_source_function(archive, &TSegmentSource::Callback, source), 0);
    zip_set_file_compression(archive, zip_uint64_t(index), method, 0);
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

enum class Kind {
    DeepNesting,
    NestedInCell,
    ManySheets,
    TextRows,
    HugeSheetName,
    ManyCells,
    SpaceRuns,
    EntityExpansion,
    ManyAttributes,
    ManyElements,
    ReferencesInAttributes,
    ReferencesInText,
    PaddedToTheFormerLimits,
    PaddedToTheLimits,
};

// As costly as the limits allow: 64 namespaces open (the declarations to put on the element that
// opens the spreadsheet's markup), 64 attributes to an element, each of a prefix declared early,
// so that looking it up passes all the others.
std::pair<QByteArray, QByteArray> CostlyElement() {
    QByteArray declarations;
    for (int i = 0; i < 64 - 11; ++i)
        declarations += " xmlns:p" + QByteArray::number(i) + "=\"u" + QByteArray::number(i) + "\"";
    QByteArray element = "<e";
    for (int i = 0; i < 64; ++i)
        element += " p0:a" + QByteArray::number(i) + "=\"\"";
    return {declarations, element + "/>"};
}

// A 64,000 byte run of references, as long as a tag or text may be.
const QByteArray& References() {
    static const QByteArray references = QByteArray("&lt;").repeated(16000);
    return references;
}

// Each kind at the size of the reported documents where there was one, all within the 256 MiB the
// reader once allowed for a content; the kinds of references fill mib MiB.
std::vector<Segment> CraftedContent(Kind kind, qint64 mib) {
    const QByteArray whole = OdsContent({}).toUtf8();
    const qsizetype split = whole.indexOf("</office:spreadsheet>");
    QByteArray head = whole.left(split);
    const QByteArray tail = whole.mid(split);
    // Short names keep the markup per item small: the table namespace as the default one.
    const QByteArray open = "<w xmlns=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                            "xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:x=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">";
    const QByteArray close = "</w>";
    std::vector<Segment> content{{head}};
    const auto add = [&content](std::vector<Segment> segments) {
        content.insert(content.end(), segments.begin(), segments.end());
    };
    switch (kind) {
    case Kind::DeepNesting: // 37 M elements, each inside the one before
        add(Repeated("<a>", 37'000'000));
        add(Repeated("</a>", 37'000'000));
        break;
    case Kind::NestedInCell:
        add({{open + "<table name=\"S\"><table-row><table-cell><x:p>"}});
        add(Repeated("<x:span>", 14'000'000));
        add(Repeated("</x:span>", 14'000'000));
        add({{"</x:p></table-cell></table-row></table>" + close}});
        break;
    case Kind::ManySheets: // 32.8 M empty ones
        add({{open}});
        add(Repeated("<table/>", 32'800'000));
        add({{close}});
        break;
    case Kind::TextRows: // 4.4 M rows, each with one number
        add({{open + "<table name=\"S\">"}});
        add(Repeated("<table-row><table-cell o:value=\"1\"/></table-row>", 4'400'000));
        add({{"</table>" + close}});
        break;
    case Kind::HugeSheetName: // 250 MiB
        add({{"<table:table table:name=\""}});
        add(Repeated(QByteArray(64 * 1024, 'x'), 4000));
        add({{"\"/>"}});
        break;
    case Kind::ManyCells: // 10 M numbers, 400 to a row
        add({{open + "<table name=\"S\">"}});
        add(Repeated("<table-row>" + QByteArray("<table-cell o:value=\"1\"/>").repeated(400) + "</table-row>",
                     25'000));
        add({{"</table>" + close}});
        break;
    case Kind::SpaceRuns: // 4 M cells of a 64 Ki run of spaces each
        add({{open + "<table name=\"S\"><table-row>"}});
        add(Repeated("<table-cell><x:p><x:s x:c=\"65536\"/></x:p></table-cell>", 4'000'000));
        add({{"</table-row></table>" + close}});
        break;
    case Kind::EntityExpansion: { // 3 M cells, each naming a 4000 character entity 16 times
        const qsizetype declaration = head.indexOf("?>") + 2;
        head.insert(declaration,
                    "<!DOCTYPE office:document-content [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>");
        content = {{head}};
        add({{open + "<table name=\"S\"><table-row>"}});
        add(Repeated("<table-cell><x:p>" + QByteArray("&a;").repeated(16) + "</x:p></table-cell>",
                     3'000'000));
        add({{"</table-row></table>" + close}});
        break;
    }
    case Kind::ManyAttributes: {
        const auto [declarations, element] = CostlyElement();
        add({{open.chopped(1) + declarations + ">"}});
        add(Repeated(element, 400'000));
        add({{close}});
        break;
    }
    case Kind::ManyElements: // 64 M empty ones
        add(Repeated("<a/>", 64'000'000));
        break;
    case Kind::ReferencesInAttributes: {
        const QByteArray element = "<a b=\"" + References() + "\"/>";
        add(Repeated(element, (mib << 20) / element.size()));
        break;
    }
    case Kind::ReferencesInText: { // one cell, cut at the cell's limit, split by empty spans
        const QByteArray piece = References() + "<x:span/>";
        add({{open + "<table name=\"S\"><table-row><table-cell><x:p>"}});
        add(Repeated(piece, (mib << 20) / piece.size()));
        add({{"</x:p></table-cell></table-row></table>" + close}});
        break;
    }
    case Kind::PaddedToTheFormerLimits: // elements just under 8 M, then references up to 256 MiB
        add(Repeated("<a/>", 7'990'000));
        add(Repeated("<a b=\"" + References() + "\"/>", (224 << 20) / 64'009));
        break;
    case Kind::PaddedToTheLimits: {
        // Cells of text, the costliest elements and references, each near its limit, and text, the
        // whole just under 48 MiB: about the slowest a document within every limit can be.
        const auto [declarations, element] = CostlyElement();
        const QByteArray cell = "<table-cell><x:p>" + QByteArray(32, 'c') + "</x:p></table-cell>";
        add({{open.chopped(1) + declarations + "><table name=\"S\">"}});
        add(Repeated("<table-row>" + cell.repeated(5) + "</table-row>", 50'000));
        add({{"</table>"}});
        add(Repeated(element, 22'000));
        add(Repeated(References() + "<a/>", 62));
        add(Repeated(QByteArray(64'000, 'x') + "<a/>", 200));
        add({{close}});
        break;
    }
    }
    content.push_back({tail});
    return content;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// The packages, each written at its first use.
QString Package(Kind kind, qint64 mib, zip_int32_t method) {
    static std::map<std::tuple<Kind, qint64, zip_int32_t>, QString> written;
    auto it = written.find({kind, mib, method});
    if (it == written.end()) {
        const QString path =
            Folder().filePath(QStringLiteral("crafted-%1-%2-%3.ods").arg(int(kind)).arg(mib).arg(method));
        WriteCraftedOds(path, CraftedContent(kind, mib), method);
        it = written.emplace(std::tuple(kind, mib, method), path).first;
    }
    return it->second;
}

// Writes bytes to name in the folder once; its path.
QString Written(const QString& name, const std::function<QByteArray()>& bytes) {
    const QString path = Folder().filePath(name);
    if (QFile::exists(path))
        return path;
    QFile file(path);
    const QByteArray data = bytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

// A package of one small sheet as WriteOds writes it, as bytes.
QByteArray SmallSheet() {
    const QString path = Folder().filePath(QStringLiteral("small.ods"));
    WriteOds(path, OdsContent({{"S", OdsRows({{"a"}})}}));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// A zip of count empty entries, written by hand: libzip takes minutes for a million of them. The
// count needs the zip64 end records.
QString ManyEntries(qint64 count) {
    return Written(QStringLiteral("entries-%1.zip").arg(count), [count] {
        return ShapedZip({}, {count, -1, true});
    });
}

// The small sheet with empty entries up to count, whose end record gives the count modulo 65,536, as
// some archivers write more entries than it holds without the zip64 records.
QString CountThatLies(qint64 count) {
    return Written(QStringLiteral("lying-%1.ods").arg(count), [count] {
        return ShapedZip(SmallSheet(), {count - 3, count % 65536});
    });
}

// The small sheet padded to 10,000 parts, with so many copies of its end record after it.
QString EndRecordCopies(int copies) {
    return Written(QStringLiteral("copies-%1.ods").arg(copies), [copies] {
        return ShapedZip(SmallSheet(), {10'000 - 3, -1, false, copies});
    });
}

// The small sheet padded to 10,000 parts, followed by copies of its end record that claim one part
// more: the archive library reads the whole directory for each before it gives the copy up.
QString FailingEndRecords(int copies) {
    return Written(QStringLiteral("failing-ends-%1.ods").arg(copies), [copies] {
        const QByteArray sheet = ShapedZip(SmallSheet(), {10'000 - 3});
        return sheet + ZipEndRecordClaiming(sheet, 10'001).repeated(copies);
    });
}

// What follows a directory of entries at one local header: a copy of its end record, or an end record
// of an empty directory as its comment.
enum class ESecondEnd { Copy, EmptyInComment };

// A directory of so many entries of one name, all at one local header with so many distinct extra
// fields, and a second end record: with two end records that read the archive library checks each
// entry against its local header, merging their extra fields pairwise.
// With one extra field in each directory header, each local field is compared with all before it.
QString CheckedExtraFields(int entries, int fields, ESecondEnd second, bool centralField = false) {
    return Written(
        QStringLiteral("extra-fields-%1-%2-%3-%4.zip")
            .arg(entries)
            .arg(fields)
            .arg(int(second))
            .arg(centralField),
        [entries, fields, second, centralField] {
            QByteArray extra;
            for (int i = 0; i < fields; ++i)
                extra += ZipFields({{quint64(0x1000 + i), 2}, {0, 2}});
            const QByteArray local = ZipLocalHeader("a", extra);
            const QByteArray directory =
                ZipCentralHeader("a", 0, centralField ? ZipFields({{0x0fff, 2}, {0, 2}}) : QByteArray())
                    .repeated(entries);
            const QByteArray end =
                ZipEndRecord(quint64(entries), quint64(directory.size()), quint64(local.size()));
            return local + directory +
                   (second == ESecondEnd::Copy ? end + end : WithZipComment(end, ZipEndRecord(0, 0, 0)));
        });
}

// The small sheet with one more part, stored, as libzip writes it.
QString SheetWithPart(const QString& name, const std::function<QByteArray()>& part) {
    const QString path = Folder().filePath(name);
    if (!QFile::exists(path)) {
        const QByteArray sheet = SmallSheet();
        Written(name, [&sheet] { return sheet; });
        AddStoredParts(path, {{"attachment", part()}});
    }
    return path;
}

// Bytes of a picture or of packed data that happen to hold the end record's signature, 20 KB before
// the end of the package, with a count of 50,001 but disk numbers that no archive has.
QByteArray SignatureInData() {
    return QByteArray(1000, 'x') + ForeignEndRecord() + QByteArray(20'000, 'y');
}

void ReadCrafted(benchmark::State& state, const QString& path) {
    QString outcome;
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TPeakMemory peak;
        state.ResumeTiming();
        try {
            const auto document = TOSheetDocument::Read(path);
            outcome = QStringLiteral("read, %1 sheets").arg(document->SheetCount());
        } catch (const EOfficeError& e) {
            outcome = QString::fromUtf8(e.what());
            outcome.remove(QStringLiteral("The file ") + path + ' ')
                .remove(QStringLiteral("cannot be read: "));
        } catch (const std::bad_alloc&) {
            outcome = QStringLiteral("out of memory");
        }
        state.PauseTiming();
        peakMiB = std::max(peakMiB, peak.AboveStartMiB());
        state.ResumeTiming();
    }
    state.counters["package_KiB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["peak_MiB"] = peakMiB;
    state.SetLabel(outcome.toStdString());
}

void BM_CraftedOds(benchmark::State& state, Kind kind, qint64 mib, zip_int32_t method) {
    ReadCrafted(state, Package(kind, mib, method));
}

void BM_SampleOds(benchmark::State& state, const char* name) {
    const QString path = QStringLiteral(PELVANO_SAMPLES_DIR "/") + name;
    if (!QFile::exists(path)) {
        state.SkipWithError(qPrintable(path + " is missing"));
        return;
    }
    ReadCrafted(state, path);
}

void BM_ManyZipEntries(benchmark::State& state, qint64 count) {
    ReadCrafted(state, ManyEntries(count));
}

void BM_ZipCountThatLies(benchmark::State& state, qint64 count) {
    ReadCrafted(state, CountThatLies(count));
}

void BM_EndRecordCopies(benchmark::State& state, int copies) {
    ReadCrafted(state, EndRecordCopies(copies));
}

void BM_CheckedExtraFields(benchmark::State& state, int entries, int fields, ESecondEnd second,
                           bool centralField = false) {
    ReadCrafted(state, CheckedExtraFields(entries, fields, second, centralField));
}

void BM_FailingEndRecords(benchmark::State& state, int copies) {
    ReadCrafted(state, FailingEndRecords(copies));
}

// Packages that are valid, whose bytes hold end records or their signature besides their own.
void BM_ValidPackage(benchmark::State& state, const char* name, QByteArray (*part)()) {
    ReadCrafted(state, SheetWithPart(QStringLiteral("valid-%1.ods").arg(name), part));
}

#define CRAFTED(kind)                                                                                        \
    BENCHMARK_CAPTURE(BM_CraftedOds, kind, Kind::kind, 0, ZIP_CM_DEFLATE)                                    \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(0.01)
#define REFERENCES(kind, mib)                                                                                \
    BENCHMARK_CAPTURE(BM_CraftedOds, kind##_##mib##MiB, Kind::kind, mib, ZIP_CM_DEFLATE)                     \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(0.01)

CRAFTED(DeepNesting);
CRAFTED(NestedInCell);
CRAFTED(ManySheets);
CRAFTED(TextRows);
CRAFTED(HugeSheetName);
CRAFTED(ManyCells);
CRAFTED(SpaceRuns);
CRAFTED(EntityExpansion);
CRAFTED(ManyAttributes);
CRAFTED(ManyElements);
REFERENCES(ReferencesInAttributes, 16);
REFERENCES(ReferencesInAttributes, 64);
REFERENCES(ReferencesInAttributes, 128);
REFERENCES(ReferencesInAttributes, 256);
REFERENCES(ReferencesInText, 16);
REFERENCES(ReferencesInText, 64);
REFERENCES(ReferencesInText, 128);
REFERENCES(ReferencesInText, 256);
CRAFTED(PaddedToTheFormerLimits);
CRAFTED(PaddedToTheLimits);
BENCHMARK_CAPTURE(BM_CraftedOds, PaddedToTheLimits_bzip2, Kind::PaddedToTheLimits, 0, ZIP_CM_BZIP2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_SampleOds, EntityReferencesBzip2, "entity-references-bzip2.ods")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_ManyZipEntries, OneAndAHalfMillion, 1'500'000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_ZipCountThatLies, Of65538, 65'538)->Unit(benchmark::kMillisecond)->MinTime(0.01);
// 23 times 65,536 and 2: the end record says 2.
BENCHMARK_CAPTURE(BM_ZipCountThatLies, OfOneAndAHalfMillion, 1'507'330)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_EndRecordCopies, 100, 100)->Unit(benchmark::kMillisecond)->MinTime(0.01);
BENCHMARK_CAPTURE(BM_EndRecordCopies, 2980, 2980)->Unit(benchmark::kMillisecond)->MinTime(0.01);
BENCHMARK_CAPTURE(BM_CheckedExtraFields, 1000Of16000, 1000, 16'000, ESecondEnd::Copy)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_CheckedExtraFields, 4000Of16000_EmptyEndInComment, 4000, 16'000,
                  ESecondEnd::EmptyInComment)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
// The most local extra fields a package with a second end record may have, merged pairwise.
BENCHMARK_CAPTURE(BM_CheckedExtraFields, 4Of16000_EmptyEndInComment_CentralField, 4, 16'000,
                  ESecondEnd::EmptyInComment, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_FailingEndRecords, 8, 8)->Unit(benchmark::kMillisecond)->MinTime(0.01);
BENCHMARK_CAPTURE(BM_FailingEndRecords, 2980, 2980)->Unit(benchmark::kMillisecond)->MinTime(0.01);
BENCHMARK_CAPTURE(BM_ValidPackage, SignatureInData, "signature", SignatureInData)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_ValidPackage, AttachedZipOf9999, "zip-9999", [] { return ShapedZip({}, {9'999}); })
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);
BENCHMARK_CAPTURE(BM_ValidPackage, AttachedEmptyZip, "zip-empty", [] { return ShapedZip({}, {}); })
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.01);

} // namespace
