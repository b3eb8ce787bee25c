#include "loadchart/cooffice.h"

#include "app/unit_wait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace {

// Uncompressed size a package part may have; a larger one is refused (or, for the settings, ignored)
// before and while it is read, so a zip bomb cannot exhaust memory.
constexpr qint64 kMaxContentBytes = qint64(256) << 20;
constexpr qint64 kMaxSettingsBytes = qint64(16) << 20;
// Rows and columns from here on are dropped; keeps index arithmetic far from overflow.
constexpr qint64 kIndexLimit = qint64(1) << 31;
constexpr qint64 kMaxSpacesPerElement = 1000;
constexpr qsizetype kMaxCellChars = 64 * 1024;

const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kDrawNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kConfigNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:config:1.0");

[[noreturn]] void Fail(const QString& message) {
    throw EOfficeError(message.toStdString());
}

bool Is(const QXmlStreamReader& xml, const QString& ns, QLatin1StringView name) {
    return xml.name() == name && xml.namespaceUri() == ns;
}

// A repeat attribute as a count of at least 1, clamped so that sums of indices stay small.
qint64 RepeatCount(const QXmlStreamReader& xml, QLatin1StringView attribute) {
    const QStringView value = xml.attributes().value(kTableNs, attribute);
    if (value.isEmpty())
        return 1;
    bool ok = false;
    const qint64 count = value.toLongLong(&ok);
    if (!ok) // digits beyond 64 bits are still a huge count
        return value.size() > 18 &&
                       std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); })
                   ? kIndexLimit
                   : 1;
    return std::clamp<qint64>(count, 1, kIndexLimit);
}

// Builds a cell's displayed text by the paragraph rules: white space in the markup collapses to one
// space and is dropped at a paragraph's start, while the space, tab and line-break elements count
// as written. The text is capped so that no markup makes it grow without bound.
class TCellText {
public:
    void StartParagraph() {
        if (paragraphs_++ > 0)
            Append(u'\n');
        collapse_ = true;
    }
    bool HasParagraph() const { return paragraphs_ > 0; }
    void Characters(QStringView chars) {
        if (collapse_ || chars.contains(u'\n') || chars.contains(u'\t') || chars.contains(u'\r') ||
            chars.contains(QLatin1StringView("  "))) {
            for (QChar c : chars) {
                const bool space = c == u' ' || c == u'\n' || c == u'\t' || c == u'\r';
                if (space) {
                    if (!collapse_)
                        Append(u' ');
                    collapse_ = true;
                } else {
                    Append(c);
                    collapse_ = false;
                }
            }
        } else if (!chars.isEmpty()) {
            text_.append(chars.left(std::max<qsizetype>(0, kMaxCellChars - text_.size())));
            collapse_ = chars.back() == u' ';
        }
    }
    void Literal(QChar c, qint64 count = 1) {
        count = std::min<qint64>(count, std::max<qsizetype>(0, kMaxCellChars - text_.size()));
        if (count > 0)
            text_.append(QString(qsizetype(count), c));
        collapse_ = false;
    }
    QString Take() { return std::move(text_); }

private:
    void Append(QChar c) {
        if (text_.size() < kMaxCellChars)
            text_.append(c);
    }

    QString text_;
    int paragraphs_ = 0;
    bool collapse_ = true;
};

class TContentParser {
public:
    explicit TContentParser(const QByteArray& content) : xml_(content) {}

    std::vector<TOSheetDocument::Sheet> Run() {
        int bodyDepth = 0;
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (bodyDepth > 0)
                    ++bodyDepth;
                if (bodyDepth == 0 && Is(xml_, kOfficeNs, QLatin1StringView("body")))
                    bodyDepth = 1;
                else if (bodyDepth > 0 && Is(xml_, kTableNs, QLatin1StringView("table"))) {
                    ReadTable();
                    --bodyDepth; // ReadTable consumed the end element
                }
            } else if (token == QXmlStreamReader::EndElement && bodyDepth > 0) {
                --bodyDepth;
            }
        }
        if (xml_.hasError())
            Fail(QStringLiteral("its content is not well-formed XML (line %1: %2)")
                     .arg(xml_.lineNumber())
                     .arg(xml_.errorString()));
        return std::move(sheets_);
    }

private:
    // At a table's start element; returns after its end element.
    void ReadTable() {
        TOSheetDocument::Sheet sheet;
        sheet.name = xml_.attributes().value(kTableNs, QLatin1StringView("name")).toString();
        qint64 row = 0;
        int depth = 1;
        while (depth > 0 && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (Is(xml_, kTableNs, QLatin1StringView("table-row")))
                    ReadRow(sheet, row);
                else
                    ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        sheets_.push_back(std::move(sheet));
    }

    // At a row's start element; returns after its end element.
    void ReadRow(TOSheetDocument::Sheet& sheet, qint64& row) {
        const qint64 rows = RepeatCount(xml_, QLatin1StringView("number-rows-repeated"));
        TOSheetDocument::RowRun run;
        qint64 column = 0;
        int depth = 1;
        while (depth > 0 && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const bool covered = Is(xml_, kTableNs, QLatin1StringView("covered-table-cell"));
                if (covered || Is(xml_, kTableNs, QLatin1StringView("table-cell"))) {
                    const qint64 columns = RepeatCount(xml_, QLatin1StringView("number-columns-repeated"));
                    QString text = ReadCell();
                    if (!covered && !text.isEmpty() && column < kIndexLimit) {
                        TOSheetDocument::CellRun cell;
                        cell.first = column;
                        cell.count = std::min(columns, kIndexLimit - column);
                        cell.text = std::move(text);
                        run.cells.push_back(std::move(cell));
                    }
                    column = std::min(column + columns, kIndexLimit);
                } else {
                    ++depth;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        if (!run.cells.empty() && row < kIndexLimit) {
            run.first = row;
            run.count = std::min(rows, kIndexLimit - row);
            sheet.rows.push_back(std::move(run));
        }
        row = std::min(row + rows, kIndexLimit);
    }

    // At a cell's start element; returns after its end element with the cell's displayed text.
    QString ReadCell() {
        const QXmlStreamAttributes attributes = xml_.attributes();
        TCellText text;
        int depth = 1;
        int paragraphDepth = 0; // depth of the open paragraph; 0 outside one
        while (depth > 0 && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QStringView ns = xml_.namespaceUri();
                const QStringView name = xml_.name();
                if (ns == kTextNs) {
                    if (paragraphDepth == 0 &&
                        (name == QLatin1StringView("p") || name == QLatin1StringView("h"))) {
                        text.StartParagraph();
                        paragraphDepth = depth + 1;
                    } else if (paragraphDepth > 0 && name == QLatin1StringView("s")) {
                        const QStringView count = xml_.attributes().value(kTextNs, QLatin1StringView("c"));
                        qint64 spaces = count.isEmpty() ? 1 : count.toLongLong();
                        if (spaces <= 0 && !count.isEmpty())
                            spaces = count.size() > 18 ? kMaxSpacesPerElement : 0;
                        text.Literal(u' ', std::min(spaces, kMaxSpacesPerElement));
                    } else if (paragraphDepth > 0 && name == QLatin1StringView("tab")) {
                        text.Literal(u'\t');
                    } else if (paragraphDepth > 0 && name == QLatin1StringView("line-break")) {
                        text.Literal(u'\n');
                    } else if (name == QLatin1StringView("note-body")) {
                        xml_.skipCurrentElement(); // a footnote's text is shown elsewhere
                        continue;
                    }
                } else if ((ns == kOfficeNs && name == QLatin1StringView("annotation")) ||
                           (ns == kTableNs && name == QLatin1StringView("table")) || ns == kDrawNs) {
                    // Comments, sub-tables and drawn objects are no part of the cell's text.
                    xml_.skipCurrentElement();
                    continue;
                }
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                if (depth == paragraphDepth)
                    paragraphDepth = 0;
                --depth;
            } else if (token == QXmlStreamReader::Characters && paragraphDepth > 0) {
                text.Characters(xml_.text());
            }
        }
        if (text.HasParagraph())
            return text.Take();
        const QStringView stringValue = attributes.value(kOfficeNs, QLatin1StringView("string-value"));
        if (!stringValue.isEmpty())
            return stringValue.left(kMaxCellChars).toString();
        return attributes.value(kOfficeNs, QLatin1StringView("value")).left(kMaxCellChars).toString();
    }

    QXmlStreamReader xml_;
    std::vector<TOSheetDocument::Sheet> sheets_;
};

// The view settings' active table; "" when not given or when the settings cannot be read.
QString ActiveTableName(const QByteArray& settings) {
    if (settings.isEmpty())
        return {};
    QXmlStreamReader xml(settings);
    int viewDepth = 0; // depth inside the view settings' set; 0 outside
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (viewDepth > 0) {
                if (Is(xml, kConfigNs, QLatin1StringView("config-item")) &&
                    xml.attributes().value(kConfigNs, QLatin1StringView("name")) ==
                        QLatin1StringView("ActiveTable"))
                    return xml.readElementText(QXmlStreamReader::SkipChildElements);
                ++viewDepth;
            } else if (Is(xml, kConfigNs, QLatin1StringView("config-item-set")) &&
                       xml.attributes().value(kConfigNs, QLatin1StringView("name")) ==
                           QLatin1StringView("ooo:view-settings")) {
                viewDepth = 1;
            }
        } else if (token == QXmlStreamReader::EndElement && viewDepth > 0) {
            --viewDepth;
        }
    }
    return {};
}

// Reads one part of an open package, refusing it when it would exceed limit; null when absent.
QByteArray ReadEntry(zip_t* archive, const char* name, qint64 limit, const QString& shown, bool* tooLarge) {
    *tooLarge = false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0)
        return {};
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(limit)) {
        *tooLarge = true;
        return {};
    }
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        Fail(QStringLiteral("The file %1 is damaged: its part %2 cannot be opened (%3).")
                 .arg(shown, QLatin1StringView(name), QString::fromUtf8(zip_strerror(archive))));
    QByteArray data;
    if (stat.valid & ZIP_STAT_SIZE)
        data.reserve(qsizetype(stat.size));
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            const QString reason = QString::fromUtf8(zip_file_strerror(file));
            zip_fclose(file);
            Fail(QStringLiteral("The file %1 is damaged: its part %2 cannot be read (%3).")
                     .arg(shown, QLatin1StringView(name), reason));
        }
        if (got == 0)
            break;
        if (data.size() + got > limit) { // the directory's size was a lie
            zip_fclose(file);
            *tooLarge = true;
            return {};
        }
        data.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    if (data.isNull())
        data = QByteArray("");
    return data;
}

std::shared_ptr<const TOSheetDocument> ReadPackage(const QString& path, const QString& shown) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        const QString reason = QString::fromUtf8(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT)
            Fail(QStringLiteral("The file %1 cannot be opened (%2).").arg(shown, reason));
        Fail(QStringLiteral("The file %1 is no OpenDocument file or is damaged (%2).").arg(shown, reason));
    }
    struct Closer {
        zip_t* archive;
        ~Closer() { zip_discard(archive); }
    } closer{archive};
    bool tooLarge = false;
    const QByteArray content = ReadEntry(archive, "content.xml", kMaxContentBytes, shown, &tooLarge);
    if (tooLarge)
        Fail(QStringLiteral("The file %1 is too large: its content exceeds %2 MiB.")
                 .arg(shown)
                 .arg(kMaxContentBytes >> 20));
    if (content.isNull())
        Fail(QStringLiteral("The file %1 is no OpenDocument file: it has no content.xml.").arg(shown));
    QByteArray settings = ReadEntry(archive, "settings.xml", kMaxSettingsBytes, shown, &tooLarge);
    try {
        return TOSheetDocument::Parse(content, settings);
    } catch (const EOfficeError& e) {
        Fail(QStringLiteral("The file %1 cannot be read: %2.").arg(shown, QString::fromStdString(e.what())));
    }
}

// The active sheet of an Office Open XML workbook, which the headless suite drops on conversion
// since it opens no view; -1 when not found.
int ActiveTabOfWorkbook(const QString& path) {
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return -1;
    bool tooLarge = false;
    QByteArray workbook;
    try {
        workbook = ReadEntry(archive, "xl/workbook.xml", kMaxSettingsBytes, path, &tooLarge);
    } catch (const EOfficeError&) {
    }
    zip_discard(archive);
    QXmlStreamReader xml(workbook);
    while (!workbook.isEmpty() && !xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1StringView("workbookView")) {
            bool ok = false;
            const int tab = xml.attributes().value(QLatin1StringView("activeTab")).toInt(&ok);
            return ok ? tab : 0;
        }
    return -1;
}

bool IsOpenDocument(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1StringView("ods") || suffix == QLatin1StringView("odt") ||
           suffix == QLatin1StringView("ots") || suffix == QLatin1StringView("ott");
}

} // namespace

std::shared_ptr<const TOSheetDocument> TOSheetDocument::Read(const QString& path) {
    return ReadPackage(path, path);
}

std::shared_ptr<const TOSheetDocument> TOSheetDocument::Parse(const QByteArray& contentXml,
                                                              const QByteArray& settingsXml) {
    auto document = std::make_shared<TOSheetDocument>();
    document->sheets = TContentParser(contentXml).Run();
    if (!document->sheets.empty()) {
        document->activeSheet = 0;
        const QString active = ActiveTableName(settingsXml);
        for (size_t i = 0; i < document->sheets.size(); ++i)
            if (!active.isEmpty() && document->sheets[i].name == active) {
                document->activeSheet = int(i);
                break;
            }
    }
    return document;
}

int TOSheetDocument::SheetCount() const {
    return int(sheets.size());
}

QString TOSheetDocument::SheetName(int sheet) const {
    return sheet >= 0 && sheet < SheetCount() ? sheets[size_t(sheet)].name : QString();
}

int TOSheetDocument::ActiveSheet() const {
    return activeSheet;
}

QString TOSheetDocument::CellText(int sheet, int column, int row) const {
    if (sheet < 0 || sheet >= SheetCount() || column < 0 || row < 0)
        return {};
    const std::vector<RowRun>& rows = sheets[size_t(sheet)].rows;
    const auto byFirst = [](qint64 index, const Run& run) { return index < run.first; };
    const auto rowAfter = std::upper_bound(rows.begin(), rows.end(), qint64(row), byFirst);
    if (rowAfter == rows.begin())
        return {};
    const RowRun& rowRun = *(rowAfter - 1);
    if (row >= rowRun.first + rowRun.count)
        return {};
    const auto cellAfter =
        std::upper_bound(rowRun.cells.begin(), rowRun.cells.end(), qint64(column), byFirst);
    if (cellAfter == rowRun.cells.begin())
        return {};
    const CellRun& cell = *(cellAfter - 1);
    return column < cell.first + cell.count ? cell.text : QString();
}

TOOffice::TOOffice() = default;
TOOffice::~TOOffice() = default;

bool TOOffice::Connect() {
    OfficeProgram = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (OfficeProgram.isEmpty())
        OfficeProgram = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    // Without the suite only OpenDocument files can be read; that is reported when another is opened.
    lastError_.clear();
    return true;
}

QString TOOffice::FileNameToURL(const QString& path) {
    QString url = path;
    url.replace('\\', '/');
    if (url.startsWith('/'))
        url.remove(0, 1);
    return "file:///" + url;
}

int TOOffice::OpenDocument(int, const QString& path) {
    Document.reset();
    Sheet = -1;
    if (path.isEmpty()) {
        lastError_ = QStringLiteral("No file is chosen.");
        return 1;
    }
    if (!QFileInfo::exists(path)) {
        lastError_ = QStringLiteral("The file %1 does not exist.").arg(path);
        return 1;
    }
    URL = FileNameToURL(path);
    try {
        std::shared_ptr<const TOSheetDocument> document;
        if (IsOpenDocument(path)) {
            document = TOSheetDocument::Read(path);
        } else {
            QTemporaryDir outDir;
            if (!outDir.isValid())
                Fail(QStringLiteral("No temporary folder can be made to convert %1 (%2).")
                         .arg(path, outDir.errorString()));
            document = ReadPackage(ConvertToOds(path, outDir.path()), path);
        }
        if (document->ActiveSheet() < 0)
            Fail(QStringLiteral("The file %1 holds no table.").arg(path));
        int sheet = document->ActiveSheet();
        if (const QString suffix = QFileInfo(path).suffix().toLower();
            suffix.startsWith(QLatin1StringView("xl")) && suffix.size() == 4) { // xlsx, xlsm, xltx, ...
            const int tab = ActiveTabOfWorkbook(path);
            if (tab >= 0 && tab < document->SheetCount())
                sheet = tab;
        }
        Document = std::move(document);
        Sheet = sheet;
        lastError_.clear();
        return 1;
    } catch (const EOfficeError& e) {
        lastError_ = QString::fromStdString(e.what());
    } catch (const std::bad_alloc&) {
        lastError_ = QStringLiteral("The file %1 is too large to be read.").arg(path);
    } catch (const std::exception& e) {
        lastError_ =
            QStringLiteral("The file %1 cannot be read (%2).").arg(path, QString::fromStdString(e.what()));
    }
    return 0;
}

QString TOOffice::ConvertToOds(const QString& path, const QString& outDir) {
    if (OfficeProgram.isEmpty())
        Fail(QStringLiteral("The office suite (LibreOffice) is not installed, so %1 cannot be converted; "
                            ".ods and .odt files can be read without it.")
                 .arg(path));
    // A profile of our own: a suite the user has open would otherwise take the job over (or lock it).
    if (!profile_ || !profile_->isValid())
        profile_ = std::make_unique<QTemporaryDir>();
    if (!profile_->isValid())
        Fail(QStringLiteral("No temporary folder can be made to convert %1 (%2).")
                 .arg(path, profile_->errorString()));

    QProcess process;
    process.setProgram(OfficeProgram);
    process.setArguments(
        {"-env:UserInstallation=" + QUrl::fromLocalFile(profile_->path()).toString(QUrl::FullyEncoded),
         "--headless", "--norestore", "--nologo", "--convert-to", "ods", "--outdir", outDir,
         QFileInfo(path).absoluteFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // The launcher starts the real program as its child; a group of their own lets a time-out end both.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif

    std::unique_ptr<TFormWait> wait;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        wait = std::make_unique<TFormWait>(QApplication::activeWindow());
        wait->lblWas->setText(QStringLiteral("Converting"));
        wait->Label1->setText(QFileInfo(path).fileName());
        wait->lblStatus->setText(QString());
        wait->ProgressBar1->setRange(0, 0);
        wait->show();
    }

    const auto couldNotOpen = [&path](const QString& detail) {
        QString message = QStringLiteral("The office suite could not open %1.").arg(path);
        if (!detail.isEmpty())
            message += " (" + detail + ")";
        Fail(message);
    };

    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(30000))
        couldNotOpen(process.errorString());
    const qint64 pid = process.processId();
    bool timedOut = false;
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(100))
            break;
        // Painted, but not clickable: a second Connect meanwhile would start a second conversion.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (clock.elapsed() > ConversionTimeoutMs) {
            timedOut = true;
#ifdef Q_OS_UNIX
            if (pid > 0)
                ::kill(-pid_t(pid), SIGKILL);
#endif
            process.kill();
            process.waitForFinished(10000);
            break;
        }
    }
    wait.reset();
    if (timedOut) {
        profile_.reset(); // a killed suite may leave its profile locked
        Fail(QStringLiteral(
                 "The office suite took longer than %1 s to convert %2; the conversion was stopped.")
                 .arg(ConversionTimeoutMs / 1000.0, 0, 'g', 3)
                 .arg(path));
    }
    // The suite's own error line, not the warnings it prints on every start.
    QString firstError;
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardError()).split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1StringView("Error"))) {
            firstError = trimmed;
            break;
        }
        if (firstError.isEmpty() && !trimmed.isEmpty() && !trimmed.startsWith(QLatin1StringView("Warning")))
            firstError = trimmed;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        couldNotOpen(firstError);
    const QStringList converted = QDir(outDir).entryList({QStringLiteral("*.ods")}, QDir::Files);
    if (converted.isEmpty())
        couldNotOpen(firstError);
    return QDir(outDir).filePath(converted.first());
}

QString TOOffice::GetCellText(int column, int row) {
    if (!Document)
        throw EOfficeError("No document is open. Choose a spreadsheet file and press Connect first.");
    return Document->CellText(Sheet, column, row);
}
