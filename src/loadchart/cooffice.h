#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class QTemporaryDir;

// A document that cannot be opened or read; the message says why, for the user.
class EOfficeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cell texts of the tables of an OpenDocument package (a spreadsheet's sheets, or the tables of
// a text document), each as the office suite displays it: "50 %" stays "50 %", a date stays as shown.
// Repeated rows and cells are kept as runs, never multiplied out, so a sheet that repeats an empty row
// a million times costs one run. What is read and kept is bounded (the package's parts, the unpacked
// content, nesting, the size of any one tag or text, elements and attributes, references, sheets,
// rows and cells with text, their characters), far above any real load chart, so that any document
// is read or refused within two seconds and a modest amount of memory.
class TOSheetDocument {
public:
    // Throws EOfficeError for a file that is no readable package, has no content, or whose content
    // Parse refuses.
    static std::shared_ptr<const TOSheetDocument> Read(const QString& path);
    // From the package's content.xml and settings.xml (the latter may be empty); throws EOfficeError
    // for content that is not well-formed or passes one of the limits, the message naming it.
    static std::shared_ptr<const TOSheetDocument> Parse(const QByteArray& contentXml,
                                                        const QByteArray& settingsXml);

    int SheetCount() const;
    QString SheetName(int sheet) const;
    // The sheet named by the view settings' active table, else the first; -1 when there is no sheet.
    int ActiveSheet() const;
    // Column and row count from 0; "" outside the sheet or for a covered cell.
    QString CellText(int sheet, int column, int row) const;

    struct Run {
        qint64 first = 0; // index of the first column or row of the run
        qint64 count = 0;
    };
    struct CellRun : Run {
        QString text;
    };
    struct RowRun : Run {
        std::vector<CellRun> cells; // only the runs that hold text, ascending
    };
    struct Sheet {
        QString name;
        std::vector<RowRun> rows; // only the runs that hold text, ascending
    };
    std::vector<Sheet> sheets;
    int activeSheet = -1;
};

// The office suite as the spreadsheet import uses it. OpenDocument files (.ods, .odt) are read
// directly; any other document (.xls, .xlsx, ...) is first converted to .ods by the headless suite,
// in a private profile folder and under a time limit, with the wait window shown meanwhile.
class TOOffice {
public:
    TOOffice();
    ~TOOffice();
    TOOffice(const TOOffice&) = delete;
    TOOffice& operator=(const TOOffice&) = delete;

    // Looks for the suite's program; true when documents can be opened (OpenDocument files always
    // can; other formats need the suite, see LastError).
    bool Connect();
    static QString FileNameToURL(const QString& path);
    // 1 when the document was loaded, and also when the file does not exist (nothing loaded then);
    // 0 on failure, with the reason in LastError. hidden is kept for the callers; the suite never
    // shows a window here.
    int OpenDocument(int hidden, const QString& path);
    // The displayed text of a cell of the active sheet; throws EOfficeError when no document is loaded.
    QString GetCellText(int column, int row);

    // Why the last Connect or OpenDocument did not succeed; "" after a success.
    QString LastError() const { return lastError_; }

    QString OfficeProgram;                           // the suite's program found by Connect; "" when none
    std::shared_ptr<const TOSheetDocument> Document; // the document last opened
    int Sheet = -1;                                  // the active sheet of Document
    QString URL;                                     // URL of the document last opened
    int ConversionTimeoutMs = 120000;

private:
    // Converts path into a .ods file inside outDir and returns that file; throws EOfficeError.
    QString ConvertToOds(const QString& path, const QString& outDir);

    QString lastError_;
    std::unique_ptr<QTemporaryDir> profile_; // the suite's private profile, made at the first conversion
};
