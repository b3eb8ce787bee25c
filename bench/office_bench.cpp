// A spreadsheet of 400 columns by 400 rows (load figures as numbers, a few texts) read the way the
// spreadsheet import does it: opened, then every cell asked for and put into a string grid. Beside it
// the floor: the package's content unzipped and its XML tokens read to the end, nothing kept. And
// one conversion of the same sheet saved as .xls, which runs the office suite.
#include "controls/tstringgrid.h"
#include "loadchart/cooffice.h"
#include "peak_memory.h"
#include "support/ods_writer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <zip.h>

namespace {

constexpr int kSize = 400;

// The sheet's folder, made at the first use: chart.ods, and chart.xls when the suite is installed.
const QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    static bool made = false;
    if (made)
        return folder;
    made = true;
    QString rows;
    for (int r = 0; r < kSize; ++r) {
        rows += "<table:table-row>";
        for (int c = 0; c < kSize; ++c) {
            if ((r * 7 + c) % 50 == 0) {
                rows += "<table:table-cell office:value-type=\"string\"><text:p>T" + QString::number(c % 7) +
                        " boom</text:p></table:table-cell>";
            } else {
                const QString value = QString::number(2.5 + ((r * 31 + c * 17) % 4000) * 0.5);
                rows += "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"><text:p>" +
                        value + "</text:p></table:table-cell>";
            }
        }
        rows += "</table:table-row>";
    }
    WriteOds(folder.filePath("chart.ods"), OdsContent({{"Load", rows}}));

    const QString suite = QStandardPaths::findExecutable("soffice");
    if (!suite.isEmpty()) {
        // Its output kept from ours, which may be JSON.
        QProcess convert;
        convert.start(suite,
                      {"-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                       "--headless", "--norestore", "--nologo", "--convert-to", "xls", "--outdir",
                       folder.path(), folder.filePath("chart.ods")});
        convert.waitForFinished(120000);
    }
    return folder;
}

void ReadIntoGrid(benchmark::State& state, const QString& file) {
    TStringGrid grid;
    grid.SetColCount(kSize);
    grid.SetRowCount(kSize);
    TOOffice office;
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TPeakMemory peak;
        state.ResumeTiming();
        office.Connect();
        if (office.OpenDocument(0, file) != 1 || !office.Document) {
            state.SkipWithError(qPrintable(office.LastError()));
            return;
        }
        state.PauseTiming();
        peakMiB = std::max(peakMiB, peak.AboveStartMiB());
        state.ResumeTiming();
        grid.BeginUpdate();
        for (int c = 0; c < kSize; ++c)
            for (int r = 1; r < kSize; ++r)
                grid.SetCells(c, r, office.GetCellText(c, r));
        grid.EndUpdate();
    }
    state.counters["peak_MiB"] = peakMiB; // of the reading alone, not the grid's filling
    if (grid.Cells(1, 1).isEmpty())
        state.SkipWithError("nothing read");
}

void BM_OdsReadIntoGrid(benchmark::State& state) {
    ReadIntoGrid(state, Folder().filePath("chart.ods"));
}

void BM_OdsReadFloor(benchmark::State& state) {
    const QByteArray ods = QFile::encodeName(Folder().filePath("chart.ods"));
    for (auto _ : state) {
        zip_t* archive = zip_open(ods.constData(), ZIP_RDONLY, nullptr);
        zip_stat_t stat;
        zip_stat(archive, "content.xml", 0, &stat);
        QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen(archive, "content.xml", 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        zip_discard(archive);
        QXmlStreamReader xml(content);
        qint64 tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
}

void BM_XlsConversion(benchmark::State& state) {
    const QString xls = Folder().filePath("chart.xls");
    if (!QFile::exists(xls)) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    ReadIntoGrid(state, xls);
}

BENCHMARK(BM_OdsReadIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdsReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsConversion)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
