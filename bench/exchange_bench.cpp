// Export and import of generated cranes of three sizes, beside the floors of the same work: the XML
// parser alone on the same file, the same rows inserted with prepared statements in one transaction,
// and the same rows selected and serialised without the exchange code. Peak memory is measured from
// the kernel's high-water mark, reset before each run.
#include "app/prompt.h"
#include "app/unit_main.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "exchange/cranefilereader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

struct CraneSize {
    int charts;
    int lengths;
    int radii;
};

const CraneSize kSizes[] = {{3, 5, 10}, {30, 20, 40}, {300, 20, 40}};

QTemporaryDir* folder = nullptr;

QString FileFor(int size) { return QDir(folder->path()).filePath(QString("crane%1.kran").arg(size)); }

long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return 0;
}

// Resets the high-water mark, so that VmHWM afterwards is the peak of what ran in between. Freed heap
// goes back to the system first, or a run reusing it would not show in the mark.
long ResetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKb("VmRSS:");
}

void ReportPeak(benchmark::State& state, long before, int size)
{
    const double fileMb = double(QFile(FileFor(size)).size()) / (1 << 20);
    const double peakMb = double(StatusKb("VmHWM:") - before) / 1024;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_per_file"] = fileMb > 0 ? peakMb / fileMb : 0;
}

int Rows(int size) { return kSizes[size].charts * kSizes[size].lengths * kSizes[size].radii; }

// The generated crane, straight into a database with prepared statements in one transaction: the floor
// of the import's store step.
void InsertRows(sqlite3* db, int size)
{
    const CraneSize& s = kSizes[size];
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "INSERT INTO kran VALUES (NULL,'{B}',1,16,'SN',1,'Q',2,'Bench',500,100,'1;2','AB:;','');",
                 nullptr, nullptr, nullptr);
    const sqlite3_int64 crane = sqlite3_last_insert_rowid(db);
    sqlite3_stmt* chart = nullptr;
    sqlite3_stmt* telescope = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kranlast VALUES (NULL,?,1,0,'T',?,0,0,1,7.5,'DIN',40,0,0,0,0,3,0,0,'','','','');",
                       -1, &chart, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO teleskopzustand VALUES (NULL,?,?,?,'T','1','0-0','');", -1, &telescope,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO kranlastdaten VALUES (NULL,?,?,?,?,?,?,?,'');", -1, &row, nullptr);
    for (int c = 0; c < s.charts; ++c) {
        sqlite3_bind_int64(chart, 1, crane);
        sqlite3_bind_double(chart, 2, 10.0 + c);
        sqlite3_step(chart);
        sqlite3_reset(chart);
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
        for (int x = 0; x < s.lengths; ++x) {
            const double length = 12.1 + 2.5 * x;
            sqlite3_bind_int64(telescope, 1, id);
            sqlite3_bind_int(telescope, 2, x);
            sqlite3_bind_double(telescope, 3, length);
            sqlite3_step(telescope);
            sqlite3_reset(telescope);
            for (int y = 0; y < s.radii; ++y) {
                sqlite3_bind_int64(row, 1, id);
                sqlite3_bind_int(row, 2, x);
                sqlite3_bind_int(row, 3, y);
                sqlite3_bind_double(row, 4, 120.0 / (1 + x + y * 0.25));
                sqlite3_bind_double(row, 5, 250.5 - y);
                sqlite3_bind_double(row, 6, length);
                sqlite3_bind_double(row, 7, 3.0 + y * 0.5);
                sqlite3_step(row);
                sqlite3_reset(row);
            }
        }
    }
    sqlite3_finalize(chart);
    sqlite3_finalize(telescope);
    sqlite3_finalize(row);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

void FreshDatabase()
{
    QelMain->ResetDatabase();
}

void Prepare(int size)
{
    FreshDatabase();
    InsertRows(QelMain->Database->handle, size);
}

// The timed loop of every benchmark: work runs once per iteration, after a new empty working database
// when asked (not timed); its peak memory and the file's size are reported beside the time.
void Measure(benchmark::State& state, bool freshDatabase, const std::function<bool()>& work)
{
    const int size = int(state.range(0));
    long before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (freshDatabase)
            FreshDatabase();
        before = ResetPeak();
        state.ResumeTiming();
        if (!work())
            state.SkipWithError("failed");
    }
    ReportPeak(state, before, size);
    state.counters["rows"] = Rows(size);
}

void BM_Export(benchmark::State& state)
{
    const int size = int(state.range(0));
    Prepare(size);
    const QString file = FileFor(size);
    Measure(state, false, [&] { return cKran::ExportCraneChecked(1, file); });
}

// Every column of every row as text, written with the XML writer: what any export must do at least.
bool WriteAllRows(sqlite3* db, const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("CraneExportFile");
    for (const char* sql : {"SELECT * FROM kran;", "SELECT * FROM kranlast ORDER BY id;",
                            "SELECT * FROM teleskopzustand ORDER BY idteleskopzustand;",
                            "SELECT * FROM kranlastdaten ORDER BY idkranlastdaten;",
                            "SELECT * FROM kranhaken ORDER BY id;"}) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            xml.writeEmptyElement("Row");
            for (int c = 0; c < columns; ++c)
                xml.writeAttribute(QString::fromUtf8(sqlite3_column_name(statement, c)),
                                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
        }
        sqlite3_finalize(statement);
    }
    xml.writeEndDocument();
    return !xml.hasError();
}

void BM_ExportFloor(benchmark::State& state)
{
    Prepare(int(state.range(0)));
    const QString file = QDir(folder->path()).filePath("floor.kran");
    Measure(state, false, [&] { return WriteAllRows(QelMain->Database->handle, file); });
}

// The import reads the file of the same size that the export writes.
QString ExportedFile(int size)
{
    const QString file = FileFor(size);
    if (!QFile::exists(file)) {
        Prepare(size);
        cKran::ExportCraneChecked(1, file);
    }
    return file;
}

void BM_Import(benchmark::State& state)
{
    const QString file = ExportedFile(int(state.range(0)));
    Measure(state, true, [&] { return cKran::ImportCraneFile(file, nullptr); });
}

// The import's own reading step alone, to tell reading from storing.
void BM_ImportRead(benchmark::State& state)
{
    const int size = int(state.range(0));
    const QString file = ExportedFile(size);
    Measure(state, false, [&] {
        return cCraneFileReader(0).Read(file).v2.crane.loads.size() == size_t(kSizes[size].charts);
    });
}

bool ParseAll(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&in);
    qsizetype seen = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                seen += attribute.value().size();
    benchmark::DoNotOptimize(seen);
    return !xml.hasError();
}

void BM_ParseFloor(benchmark::State& state)
{
    const QString file = ExportedFile(int(state.range(0)));
    Measure(state, false, [&] { return ParseAll(file); });
}

void BM_InsertFloor(benchmark::State& state)
{
    const int size = int(state.range(0));
    ExportedFile(size); // for the file size beside the peak
    Measure(state, true, [&] {
        InsertRows(QelMain->Database->handle, size);
        return true;
    });
}

BENCHMARK(BM_Export)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportRead)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    folder = &home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8() + "/config");
    qputenv("XDG_DATA_HOME", home.path().toUtf8() + "/data");
    qputenv("TEMP", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No box may wait for an answer; what would have been shown goes to the error stream.
    ScriptedPrompt prompt;
    const ScopedPrompt scope(prompt);
    TQelMain window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const ScriptedPrompt::Shown& shown : prompt.shown)
        fprintf(stderr, "message: %s\n", qPrintable(shown.text));
    return prompt.shown.isEmpty() ? 0 : 1;
}
