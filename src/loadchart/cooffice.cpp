#include "loadchart/cooffice.h"

#include "app/folders.h"
#include "app/unit_wait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace {

// Uncompressed size a package part may have; a larger one is refused (or, for the settings, ignored)
// before and while it is read, so a zip bomb costs no more than unpacking this much. It also bounds
// the reader's time on what no count limits, such as text and white space, at 5 to 10 ms a MiB. An
// office suite writes a 400 x 400 sheet of numbers as about 20 MiB of content, and settings of a few
// tens of KiB.
constexpr qint64 kMaxContentBytes = qint64(48) << 20;
constexpr qint64 kMaxSettingsBytes = qint64(1) << 20;
// A package's parts: a spreadsheet has some tens. Checked before the archive library reads its
// directory, which takes a few hundred bytes and some microseconds for each.
constexpr qint64 kMaxEntries = 10'000;
// Rows and columns from here on are dropped; keeps index arithmetic far from overflow.
constexpr qint64 kIndexLimit = qint64(1) << 31;
constexpr qsizetype kMaxCellChars = 64 * 1024;

// A crafted document of a few hundred KB could otherwise take gigabytes and minutes: the XML reader
// holds a frame per open element and every tag or text whole, and each kept cell costs far more
// than its markup. A real load chart is a few hundred rows by a few dozen columns on a handful of
// sheets, a dozen levels deep, and the import grids take at most 400 x 400 cells, so these limits
// stay far above anything real while bounding time and memory.
constexpr int kMaxDepth = 256;
// A tag or text still incomplete after this much more input is refused, so none grows past it by
// more than two pieces of kFeedBytes. The reader compares a tag's attributes pairwise, which at
// that size takes a few tenths of a second; a cell's text is cut at kMaxCellChars anyway.
constexpr qint64 kMaxTokenBytes = 64 * 1024;
// The reader takes 0.2 to 0.35 us for each element, attribute and namespace declaration, comparing
// the attributes of an element pairwise and looking every prefix up among the open declarations;
// these three bound its time to well under a second. An office suite writes a 400 x 400 sheet as
// about 0.8 M items (1 M with a style and a formula to each cell) and declares 54 namespaces,
// and no element of it has 64 attributes.
constexpr qint64 kMaxItems = 2'000'000;
constexpr int kMaxAttributes = 64; // of one element
constexpr int kMaxNamespaces = 64; // declared on the open elements
// The reader takes about 0.25 us to resolve each entity or character reference, &lt; or &#60;, in
// four or five bytes, which no other limit counts. An office suite writes one for each quote, <, >
// or & in a text or formula: a few a cell at the most.
constexpr qint64 kMaxReferences = 1'000'000;
constexpr int kMaxSheets = 1000;
constexpr qsizetype kMaxSheetNameChars = 1000;
constexpr qint64 kMaxTextRows = 100'000;
// Each costs the reader and the runs about 2.5 us; a 400 x 400 sheet has up to 160,000.
constexpr qint64 kMaxTextCells = 250'000;
constexpr qint64 kMaxTextChars = 16'000'000; // of all cells together
// The XML reader is given its input in pieces of this size: the whole part at once would be
// decoded whole, at twice its size.
constexpr qsizetype kFeedBytes = 16 * 1024;

const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kDrawNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kConfigNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:config:1.0");

[[noreturn]] void Fail(const QString& message) {
    throw EOfficeError(message.toStdString());
}

// A package part that cannot be read; its message is whole as it stands.
class EEntryError : public EOfficeError {
public:
    using EOfficeError::EOfficeError;
};

// The limits as the messages show them: "1,000,000".
QString Shown(qint64 count) {
    return QLocale(QLocale::English).toString(count);
}

bool Is(const QXmlStreamReader& xml, const QString& ns, QLatin1StringView name) {
    return xml.name() == name && xml.namespaceUri() == ns;
}

bool Over(QXmlStreamReader::TokenType token) {
    return token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument;
}

// A count attribute capped at limit; digits beyond 64 bits are still a huge count, anything else
// that is no number gives fallback.
qint64 CountValue(QStringView value, qint64 fallback, qint64 limit) {
    bool ok = false;
    const qint64 count = value.toLongLong(&ok);
    if (ok)
        return std::min(count, limit);
    return value.size() > 18 && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); })
               ? limit
               : fallback;
}

// A repeat attribute as a count of at least 1, clamped so that sums of indices stay small.
qint64 RepeatCount(const QXmlStreamReader& xml, QLatin1StringView attribute) {
    const QStringView value = xml.attributes().value(kTableNs, attribute);
    return value.isEmpty() ? 1 : std::max<qint64>(1, CountValue(value, 1, kIndexLimit));
}

// A QXmlStreamReader fed a piece at a time and held to the limits as it goes. Nesting is refused
// as soon as it passes the limit, before the reader's element stack grows further; a tag or text
// is refused while still incomplete once the reader would have to buffer more than kMaxTokenBytes
// of it; a document type declaration is refused, so that no entity of its own is ever expanded;
// references are counted by their '&' before the piece they are in is read (one in a comment
// counts too, which only errs on the safe side).
// All reading goes through Next and Skip: the reader's own skipping would bypass the limits.
class TBoundedXml {
public:
    using Source = std::function<QByteArray()>; // the next piece of input; empty at the end

    explicit TBoundedXml(Source source) : source_(std::move(source)) {}

    const QXmlStreamReader& Xml() const { return xml_; }
    // Of the open elements, counting one just started but not one just ended.
    int Depth() const { return depth_; }

    // Invalid at an error (see Xml().hasError()); Invalid or EndDocument ever after.
    QXmlStreamReader::TokenType Next() {
        if (over_)
            return xml_.tokenType();
        for (;;) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token != QXmlStreamReader::Invalid) {
                pending_ = 0;
                over_ = token == QXmlStreamReader::EndDocument;
                Check(token);
                return token;
            }
            if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError || exhausted_) {
                over_ = true;
                return token;
            }
            // All that was fed since the last token belongs to the one still incomplete.
            if (pending_ > kMaxTokenBytes)
                Fail(QStringLiteral("it holds a tag or a text longer than %1 KiB in one piece")
                         .arg(kMaxTokenBytes >> 10));
            const QByteArray piece = source_();
            exhausted_ = piece.isEmpty();
            pending_ += piece.size();
            references_ += piece.count('&');
            if (references_ > kMaxReferences)
                Fail(QStringLiteral("it holds more than %1 entity or character references")
                         .arg(Shown(kMaxReferences)));
            xml_.addData(piece);
        }
    }

    // At a start element: reads past its end element.
    void Skip() {
        const int depth = depth_;
        for (QXmlStreamReader::TokenType token = Next(); !Over(token); token = Next())
            if (token == QXmlStreamReader::EndElement && depth_ < depth)
                return;
    }

private:
    void Check(QXmlStreamReader::TokenType token) {
        if (token == QXmlStreamReader::StartElement) {
            if (depth_ == kMaxDepth)
                Fail(QStringLiteral("it nests its elements deeper than %1 levels").arg(kMaxDepth));
            ++depth_;
            const qsizetype attributes = xml_.attributes().size();
            if (attributes > kMaxAttributes)
                Fail(QStringLiteral("it gives an element more than %1 attributes").arg(kMaxAttributes));
            const qsizetype namespaces = xml_.namespaceDeclarations().size();
            namespaces_[size_t(depth_)] = int(namespaces);
            namespacesOpen_ += namespaces;
            if (namespacesOpen_ > kMaxNamespaces)
                Fail(QStringLiteral("it declares more than %1 XML namespaces at once").arg(kMaxNamespaces));
            items_ += 1 + attributes + namespaces;
            if (items_ > kMaxItems)
                Fail(QStringLiteral("it holds more than %1 elements and attributes").arg(Shown(kMaxItems)));
        } else if (token == QXmlStreamReader::EndElement) {
            namespacesOpen_ -= namespaces_[size_t(depth_)];
            --depth_;
        } else if (token == QXmlStreamReader::DTD) {
            Fail(QStringLiteral("it declares a document type (DTD), which OpenDocument files never do"));
        }
    }

    QXmlStreamReader xml_;
    Source source_;
    qint64 pending_ = 0; // bytes fed since the last token
    bool exhausted_ = false;
    bool over_ = false;
    int depth_ = 0;
    std::array<int, kMaxDepth + 1> namespaces_{}; // declared on each open element
    qint64 namespacesOpen_ = 0;
    qint64 items_ = 0;
    qint64 references_ = 0;
};

// Pieces of data for TBoundedXml; data must outlive the reading.
TBoundedXml::Source PiecesOf(const QByteArray& data) {
    return [&data, at = qsizetype(0)]() mutable {
        QByteArray piece = data.mid(at, kFeedBytes);
        at += piece.size();
        return piece;
    };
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
    // Any count, however large, costs no more than the room left in the cell.
    void Literal(QChar c, qint64 count = 1) {
        count = std::min<qint64>(count, kMaxCellChars - text_.size());
        if (count > 0)
            text_.resize(text_.size() + qsizetype(count), c);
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
    explicit TContentParser(TBoundedXml::Source source) : in_(std::move(source)) {}

    std::vector<TOSheetDocument::Sheet> Run() {
        int bodyDepth = 0; // 0 outside the body
        for (QXmlStreamReader::TokenType token = in_.Next(); !Over(token); token = in_.Next()) {
            if (token == QXmlStreamReader::StartElement) {
                if (bodyDepth == 0 && Is(xml(), kOfficeNs, QLatin1StringView("body")))
                    bodyDepth = in_.Depth();
                else if (bodyDepth > 0 && Is(xml(), kTableNs, QLatin1StringView("table")))
                    ReadTable();
            } else if (token == QXmlStreamReader::EndElement && in_.Depth() < bodyDepth) {
                bodyDepth = 0;
            }
        }
        if (xml().hasError())
            Fail(QStringLiteral("its content is not well-formed XML (line %1: %2)")
                     .arg(xml().lineNumber())
                     .arg(xml().errorString()));
        return std::move(sheets_);
    }

private:
    const QXmlStreamReader& xml() const { return in_.Xml(); }

    // At a table's start element; returns after its end element.
    void ReadTable() {
        // Empty sheets are kept too (their places count), so they are counted as well.
        if (sheets_.size() >= size_t(kMaxSheets))
            Fail(QStringLiteral("it holds more than %1 sheets or tables").arg(Shown(kMaxSheets)));
        TOSheetDocument::Sheet sheet;
        sheet.name = xml().attributes().value(kTableNs, QLatin1StringView("name")).toString();
        if (sheet.name.size() > kMaxSheetNameChars)
            Fail(QStringLiteral("it names a sheet or table with more than %1 characters")
                     .arg(Shown(kMaxSheetNameChars)));
        const int depth = in_.Depth();
        qint64 row = 0;
        for (QXmlStreamReader::TokenType token = in_.Next(); !Over(token); token = in_.Next()) {
            if (token == QXmlStreamReader::StartElement &&
                Is(xml(), kTableNs, QLatin1StringView("table-row")))
                ReadRow(sheet, row);
            else if (token == QXmlStreamReader::EndElement && in_.Depth() < depth)
                break;
        }
        sheets_.push_back(std::move(sheet));
    }

    // At a row's start element; returns after its end element.
    void ReadRow(TOSheetDocument::Sheet& sheet, qint64& row) {
        if (row >= kIndexLimit) {
            in_.Skip();
            return;
        }
        const qint64 rows = RepeatCount(xml(), QLatin1StringView("number-rows-repeated"));
        TOSheetDocument::RowRun run;
        qint64 column = 0;
        const int depth = in_.Depth();
        for (QXmlStreamReader::TokenType token = in_.Next(); !Over(token); token = in_.Next()) {
            if (token == QXmlStreamReader::StartElement) {
                const bool covered = Is(xml(), kTableNs, QLatin1StringView("covered-table-cell"));
                if (covered || Is(xml(), kTableNs, QLatin1StringView("table-cell"))) {
                    const qint64 columns = RepeatCount(xml(), QLatin1StringView("number-columns-repeated"));
                    // A covered cell's text is never shown, so it is not even built.
                    if (covered || column >= kIndexLimit) {
                        in_.Skip();
                    } else if (QString text = ReadCell(); !text.isEmpty()) {
                        Count(cellsKept_, kMaxTextCells, QStringLiteral("cells with text"));
                        Count(charsKept_, kMaxTextChars, QStringLiteral("characters of text"), text.size());
                        TOSheetDocument::CellRun cell;
                        cell.first = column;
                        cell.count = std::min(columns, kIndexLimit - column);
                        cell.text = std::move(text);
                        run.cells.push_back(std::move(cell));
                    }
                    column = std::min(column + columns, kIndexLimit);
                }
            } else if (token == QXmlStreamReader::EndElement && in_.Depth() < depth) {
                break;
            }
        }
        if (!run.cells.empty()) {
            Count(rowsKept_, kMaxTextRows, QStringLiteral("rows with text"));
            run.first = row;
            run.count = std::min(rows, kIndexLimit - row);
            sheet.rows.push_back(std::move(run));
        }
        row = std::min(row + rows, kIndexLimit);
    }

    void Count(qint64& kept, qint64 limit, const QString& what, qint64 more = 1) {
        kept += more;
        if (kept > limit)
            Fail(QStringLiteral("its tables hold more than %1 %2").arg(Shown(limit), what));
    }

    // At a cell's start element; returns after its end element with the cell's displayed text.
    QString ReadCell() {
        const QXmlStreamAttributes attributes = xml().attributes();
        TCellText text;
        const int depth = in_.Depth();
        int paragraphDepth = 0; // of the open paragraph; 0 outside one
        for (QXmlStreamReader::TokenType token = in_.Next(); !Over(token); token = in_.Next()) {
            if (token == QXmlStreamReader::StartElement) {
                const QStringView ns = xml().namespaceUri();
                const QStringView name = xml().name();
                if (ns == kTextNs) {
                    if (paragraphDepth == 0 &&
                        (name == QLatin1StringView("p") || name == QLatin1StringView("h"))) {
                        text.StartParagraph();
                        paragraphDepth = in_.Depth();
                    } else if (paragraphDepth > 0 && name == QLatin1StringView("s")) {
                        const QStringView count = xml().attributes().value(kTextNs, QLatin1StringView("c"));
                        text.Literal(u' ', count.isEmpty()
                                               ? 1
                                               : std::max<qint64>(0, CountValue(count, 0, kMaxCellChars)));
                    } else if (paragraphDepth > 0 && name == QLatin1StringView("tab")) {
                        text.Literal(u'\t');
                    } else if (paragraphDepth > 0 && name == QLatin1StringView("line-break")) {
                        text.Literal(u'\n');
                    } else if (name == QLatin1StringView("note-body")) {
                        in_.Skip(); // a footnote's text is shown elsewhere
                    }
                } else if ((ns == kOfficeNs && name == QLatin1StringView("annotation")) ||
                           (ns == kTableNs && name == QLatin1StringView("table")) || ns == kDrawNs) {
                    // Comments, sub-tables and drawn objects are no part of the cell's text.
                    in_.Skip();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (in_.Depth() < depth)
                    break;
                if (in_.Depth() < paragraphDepth)
                    paragraphDepth = 0;
            } else if (token == QXmlStreamReader::Characters && paragraphDepth > 0) {
                text.Characters(xml().text());
            }
        }
        if (text.HasParagraph())
            return text.Take();
        const QStringView stringValue = attributes.value(kOfficeNs, QLatin1StringView("string-value"));
        if (!stringValue.isEmpty())
            return stringValue.left(kMaxCellChars).toString();
        return attributes.value(kOfficeNs, QLatin1StringView("value")).left(kMaxCellChars).toString();
    }

    TBoundedXml in_;
    std::vector<TOSheetDocument::Sheet> sheets_;
    qint64 rowsKept_ = 0;
    qint64 cellsKept_ = 0;
    qint64 charsKept_ = 0;
};

// At a start element: its text outside child elements, read past its end element; "" when longer
// than any sheet name, which it then cannot be.
QString OwnText(TBoundedXml& in) {
    const int depth = in.Depth();
    QString text;
    for (QXmlStreamReader::TokenType token = in.Next(); !Over(token); token = in.Next()) {
        if (token == QXmlStreamReader::EndElement && in.Depth() < depth)
            break;
        if (token == QXmlStreamReader::Characters && in.Depth() == depth && text.size() <= kMaxSheetNameChars)
            text += in.Xml().text();
    }
    return text.size() <= kMaxSheetNameChars ? text : QString();
}

// The view settings' active table; "" when not given or when the settings cannot be read.
QString ActiveTableName(const QByteArray& settings) {
    if (settings.isEmpty())
        return {};
    TBoundedXml in(PiecesOf(settings));
    const QXmlStreamReader& xml = in.Xml();
    try {
        int viewDepth = 0; // of the view settings' set; 0 outside
        for (QXmlStreamReader::TokenType token = in.Next(); !Over(token); token = in.Next()) {
            if (token == QXmlStreamReader::StartElement) {
                if (viewDepth > 0) {
                    if (Is(xml, kConfigNs, QLatin1StringView("config-item")) &&
                        xml.attributes().value(kConfigNs, QLatin1StringView("name")) ==
                            QLatin1StringView("ActiveTable"))
                        return OwnText(in);
                } else if (Is(xml, kConfigNs, QLatin1StringView("config-item-set")) &&
                           xml.attributes().value(kConfigNs, QLatin1StringView("name")) ==
                               QLatin1StringView("ooo:view-settings")) {
                    viewDepth = in.Depth();
                }
            } else if (token == QXmlStreamReader::EndElement && in.Depth() < viewDepth) {
                viewDepth = 0;
            }
        }
    } catch (const EOfficeError&) {
        // Settings past the limits are as good as none: the first sheet is shown.
    }
    return {};
}

// One part of an open package, read a piece at a time. Throws EEntryError when the part cannot be
// opened or read; a part larger than limit, by the directory or (when that lies) by its bytes, is
// never read or ends early, as TooLarge then says.
class TEntryReader {
public:
    TEntryReader(zip_t* archive, const char* name, qint64 limit, const QString& shown)
        : name_(name), shown_(shown), limit_(limit) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive, name, 0, &stat) != 0)
            return;
        found_ = true;
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(limit)) {
            tooLarge_ = true;
            return;
        }
        file_ = zip_fopen(archive, name, 0);
        if (!file_)
            Damaged(QStringLiteral("opened"), zip_strerror(archive));
    }
    ~TEntryReader() {
        if (file_)
            zip_fclose(file_);
    }
    TEntryReader(const TEntryReader&) = delete;
    TEntryReader& operator=(const TEntryReader&) = delete;

    bool Found() const { return found_; }
    bool TooLarge() const { return tooLarge_; }

    // Empty at the end, and once the part proves too large.
    QByteArray Next() {
        if (!file_ || tooLarge_)
            return {};
        QByteArray piece(kFeedBytes, Qt::Uninitialized);
        const zip_int64_t got = zip_fread(file_, piece.data(), zip_uint64_t(piece.size()));
        if (got < 0)
            Damaged(QStringLiteral("read"), zip_file_strerror(file_));
        read_ += got;
        if (read_ > limit_) {
            tooLarge_ = true;
            return {};
        }
        piece.truncate(qsizetype(got));
        return piece;
    }

private:
    [[noreturn]] void Damaged(const QString& done, const char* reason) const {
        throw EEntryError(QStringLiteral("The file %1 is damaged: its part %2 cannot be %3 (%4).")
                              .arg(shown_, QLatin1StringView(name_), done, QString::fromUtf8(reason))
                              .toStdString());
    }

    const char* name_;
    QString shown_;
    qint64 limit_;
    zip_file_t* file_ = nullptr;
    qint64 read_ = 0;
    bool found_ = false;
    bool tooLarge_ = false;
};

// A whole part of an open package; null when absent or, with *tooLarge set, larger than limit.
QByteArray ReadEntry(zip_t* archive, const char* name, qint64 limit, const QString& shown, bool* tooLarge) {
    TEntryReader part(archive, name, limit, shown);
    QByteArray data;
    for (QByteArray piece = part.Next(); !piece.isEmpty(); piece = part.Next())
        data += piece;
    *tooLarge = part.TooLarge();
    if (!part.Found() || part.TooLarge())
        return {};
    if (data.isNull())
        data = QByteArray("");
    return data;
}

std::shared_ptr<const TOSheetDocument> MakeDocument(std::vector<TOSheetDocument::Sheet> sheets,
                                                    const QByteArray& settingsXml) {
    auto document = std::make_shared<TOSheetDocument>();
    document->sheets = std::move(sheets);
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

// A file read at any offset through a buffer, so that walking a zip directory costs a read for
// each stretch of it and not for each header.
class TFileWindow {
public:
    explicit TFileWindow(QFile& file) : file_(file), size_(file.size()) {}

    qint64 Size() const { return size_; }

    // The count bytes at at, reading ahead up to ahead bytes when they are not at hand; null when
    // they lie past the end or cannot be read.
    const char* At(quint64 at, qint64 count, quint64 ahead) {
        if (at > quint64(size_) || count > size_ - qint64(at))
            return nullptr;
        if (qint64(at) < start_ || qint64(at) + count > start_ + buffer_.size()) {
            if (!file_.seek(qint64(at)))
                return nullptr;
            buffer_ = file_.read(qint64(std::clamp<quint64>(ahead, quint64(count), kChunkBytes)));
            start_ = qint64(at);
            if (buffer_.size() < count)
                return nullptr;
        }
        return buffer_.constData() + (qint64(at) - start_);
    }

private:
    static constexpr quint64 kChunkBytes = 64 * 1024;
    QFile& file_;
    qint64 size_;
    QByteArray buffer_;
    qint64 start_ = 0;
};

quint64 LittleEndian(const char* bytes, int size) {
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[i]);
    return value;
}

enum class EDirectories { Fine, TooManyParts, SeveralEnds, TooManyClaims, HeavyHeaders, HeavyLocalHeaders };

// Directory entries that the end records may claim or lead to in all. The archive library makes room
// for each claimed entry and reads each header it meets, also for an end record it then gives up
// (one of an attached zip, say), some microseconds a header when it reads them from the file. A
// package's own directory and an attached zip, whose end record claims at most 65,535, stay below.
constexpr quint64 kMaxDirectoryWork = 100'000;
// Extra fields in the directory headers the library reads. It keeps each field apart, at some 35 bytes
// of memory for a field of 4: a 52 MB directory of 800 headers of 16,000 fields takes it 2 s and
// 450 MB. Archivers write a few dozen bytes a part.
constexpr quint64 kMaxDirectoryExtraBytes = 4 << 20;
// Extra fields in the local headers of a package's parts, when the library checks each part against
// its local header (see CheckDirectories). It keeps every field and merges each with the fields
// before it; at this size that takes at most some tenths of a second. Archivers write a few dozen
// bytes a part.
constexpr quint64 kMaxCheckedExtraBytes = 256 * 1024;

constexpr qint64 kEndBytes = 22, kLocatorBytes = 20, kZip64EndBytes = 56, kHeaderBytes = 46,
                 kLocalHeaderBytes = 30;
// The stretch at the end of the file that the library searches for end records.
constexpr qint64 kEndWindowBytes = 65536 + kEndBytes + kLocatorBytes;

// A directory as an end record describes it.
struct TDirectory {
    quint64 claimed = 0, size = 0, offset = 0;
    bool zip64 = false;
};

// The directory of the end record at end in tail (the window, which starts at tailAt in the file),
// when the library takes that record for a candidate. Its tests, each of which passes over most
// signatures that merely occur in a picture, packed data or a comment: both disk numbers 0, the count
// on this disk the total one, the directory ending at or before the record, a comment within the
// file; and for a zip64 end record, found through a locator just before the end record, the same of
// its own fields, with room for at least the 46 bytes of a header for each entry it claims.
std::optional<TDirectory> CandidateAt(const QByteArray& tail, qsizetype end, quint64 tailAt,
                                      TFileWindow& window) {
    const char* record = tail.constData() + end;
    const quint64 at = tailAt + quint64(end);
    TDirectory directory;
    if (end >= kLocatorBytes && QByteArrayView(record - kLocatorBytes, 4) == "PK\6\7") {
        const char* locator = record - kLocatorBytes;
        quint64 disks = LittleEndian(locator + 4, 2), disk = LittleEndian(locator + 6, 2);
        const quint64 zip64At = LittleEndian(locator + 8, 8);
        if (zip64At > quint64(INT64_MAX) || zip64At + kZip64EndBytes > at - kLocatorBytes)
            return std::nullopt;
        const char* zip64 = window.At(zip64At, kZip64EndBytes, kZip64EndBytes);
        if (!zip64 || QByteArrayView(zip64, 4) != "PK\6\6")
            return std::nullopt;
        if (disks == 0xffff)
            disks = LittleEndian(zip64 + 16, 4);
        if (disk == 0xffff)
            disk = LittleEndian(zip64 + 20, 4);
        if (disks != 0 || disk != 0 || LittleEndian(zip64 + 24, 8) != LittleEndian(zip64 + 32, 8))
            return std::nullopt;
        directory = {LittleEndian(zip64 + 32, 8), LittleEndian(zip64 + 40, 8), LittleEndian(zip64 + 48, 8),
                     true};
        // The library bounds the directory by the zip64 end record's place plus the window's start.
        if (directory.offset > quint64(INT64_MAX) || directory.offset + directory.size < directory.offset ||
            directory.offset + directory.size > tailAt + zip64At ||
            directory.claimed > directory.size / kHeaderBytes)
            return std::nullopt;
    } else {
        if (LittleEndian(record + 4, 4) != 0 || LittleEndian(record + 8, 2) != LittleEndian(record + 10, 2))
            return std::nullopt;
        directory = {LittleEndian(record + 10, 2), LittleEndian(record + 12, 4),
                     LittleEndian(record + 16, 4)};
    }
    if (directory.offset + directory.size > at ||
        LittleEndian(record + 20, 2) > quint64(tail.size() - end - kEndBytes))
        return std::nullopt;
    return directory;
}

// How far the library gets reading a directory's headers.
struct TDirectoryRead {
    bool whole = false;     // it read the directory as its end record gives it
    quint64 headers = 0;    // it met, at most the cap given
    quint64 extraBytes = 0; // in the extra fields of those
};

// Reads the directory as the library does, through at most cap headers, each passed to each until it
// answers false. A directory within the window it reads from there, bounded by its size; one before
// it from the file, where a header that overruns the size makes the count of bytes left wrap, so that
// it reads on to the first thing that is no header. Past the claimed count it reads on while headers
// remain, as some archivers write more than 65,535 entries without zip64 records, counting them
// modulo 65,536; a zip64 directory it reads no further than its count.
TDirectoryRead ReadDirectory(TFileWindow& window, const TDirectory& directory, quint64 tailAt, quint64 cap,
                             const std::function<bool(const char*)>& each = {}) {
    const bool inWindow = directory.offset >= tailAt;
    quint64 left = directory.size, entries = directory.claimed, at = directory.offset;
    TDirectoryRead read;
    while (left > 0) {
        if (read.headers == entries) {
            if (directory.zip64 || left < quint64(kHeaderBytes))
                break;
            entries += 0x10000;
        }
        if (read.headers == cap)
            return read;
        const char* header = window.At(at, kHeaderBytes, inWindow ? left : quint64(window.Size()) - at);
        if (!header || QByteArrayView(header, 4) != "PK\1\2")
            return read;
        const quint64 length = kHeaderBytes + LittleEndian(header + 28, 2) + LittleEndian(header + 30, 2) +
                               LittleEndian(header + 32, 2);
        if (inWindow ? length > left : length > quint64(window.Size()) - at)
            return read;
        ++read.headers;
        read.extraBytes += LittleEndian(header + 30, 2);
        if (each && !each(header))
            return read;
        left -= length;
        at += length;
    }
    read.whole = read.headers == entries && left == 0;
    return read;
}

// The extra fields in the local headers of the directory's entries, up to the first local header
// the library cannot read, where it stops checking, and no further than past kMaxCheckedExtraBytes.
quint64 LocalExtraBytes(QFile& file, const TDirectory& directory, quint64 tailAt) {
    TFileWindow headers(file), locals(file); // apart, so that neither drives the other's reads out
    quint64 bytes = 0;
    ReadDirectory(headers, directory, tailAt, quint64(kMaxEntries), [&](const char* header) {
        const quint64 at = LittleEndian(header + 42, 4);
        if (at == 0xffffffff) { // in a zip64 field: taken at the most a header holds
            bytes += 0xffff;
            return bytes <= kMaxCheckedExtraBytes;
        }
        const char* local = locals.At(at, kLocalHeaderBytes, 64 * 1024);
        if (!local || QByteArrayView(local, 4) != "PK\3\4")
            return false;
        bytes += LittleEndian(local + 28, 2);
        return bytes <= kMaxCheckedExtraBytes;
    });
    return bytes;
}

// What the archive library will make of the package's end records, found before it reads any of
// them. It takes each end record ("PK\5\6") in the last 64 KiB that passes its tests for a candidate,
// makes room for the entries it claims and reads its directory; a candidate whose directory does not
// read as claimed it gives up, after that work. So the claims and the headers read count against
// kMaxDirectoryWork, their extra fields against kMaxDirectoryExtraBytes, and the parts are those of
// the directory that reads, refused as soon as its headers pass kMaxEntries. A package has one end
// record of its directory, so a second whose directory reads with entries (a copy) makes it damaged;
// an empty one (of an attached empty zip) does not.
// With two candidates that read, even when the other is the end record of an empty archive attached
// or in the comment, the library checks every entry against its local header and keeps the local
// extra fields merged into its own: a 4,000-entry directory at one local header of 16,000 fields
// then takes 8 s and 2 GB. So the local headers' extra fields are held to kMaxCheckedExtraBytes.
EDirectories CheckDirectories(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return EDirectories::Fine; // as zip_open will say
    TFileWindow window(file);
    const quint64 tailAt = quint64(window.Size() - std::min(window.Size(), kEndWindowBytes));
    if (!file.seek(qint64(tailAt)))
        return EDirectories::Fine;
    const QByteArray tail = file.read(window.Size() - qint64(tailAt));
    // The library's search starts after room for a locator once the window is full.
    const qsizetype first = tail.size() >= kEndWindowBytes ? kLocatorBytes : 0;
    quint64 work = 0, extraBytes = 0;
    std::optional<TDirectory> parts; // the directory that reads with entries
    int empty = 0;                   // candidates whose directory reads empty
    for (qsizetype end = tail.indexOf("PK\5\6", first); end >= 0 && end + kEndBytes <= tail.size();
         end = tail.indexOf("PK\5\6", end + 1)) {
        const std::optional<TDirectory> directory = CandidateAt(tail, end, tailAt, window);
        if (!directory)
            continue;
        const quint64 cap = std::min<quint64>(kMaxEntries, kMaxDirectoryWork - work) + 1;
        const TDirectoryRead read = ReadDirectory(window, *directory, tailAt, cap);
        if (read.headers > quint64(kMaxEntries))
            return EDirectories::TooManyParts;
        work += std::max(directory->claimed, read.headers);
        if (work > kMaxDirectoryWork)
            return EDirectories::TooManyClaims;
        if ((extraBytes += read.extraBytes) > kMaxDirectoryExtraBytes)
            return EDirectories::HeavyHeaders;
        if (read.whole && read.headers == 0)
            ++empty;
        else if (read.whole && parts)
            return EDirectories::SeveralEnds;
        else if (read.whole)
            parts = directory;
    }
    if (parts && empty > 0 && LocalExtraBytes(file, *parts, tailAt) > kMaxCheckedExtraBytes)
        return EDirectories::HeavyLocalHeaders;
    return EDirectories::Fine;
}

using TPackage = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The package at path, opened; throws EOfficeError naming it as shown.
TPackage OpenPackage(const QString& path, const QString& shown) {
    switch (CheckDirectories(path)) {
    case EDirectories::Fine:
        break;
    case EDirectories::TooManyParts:
        Fail(QStringLiteral("The file %1 cannot be read: it packs more than %2 parts.")
                 .arg(shown, Shown(kMaxEntries)));
    case EDirectories::SeveralEnds:
        Fail(QStringLiteral("The file %1 is no OpenDocument file or is damaged (it has more than one end of "
                            "central directory record).")
                 .arg(shown));
    case EDirectories::TooManyClaims:
        Fail(QStringLiteral("The file %1 is no OpenDocument file or is damaged (its end of central directory "
                            "records claim more than %2 entries).")
                 .arg(shown, Shown(qint64(kMaxDirectoryWork))));
    case EDirectories::HeavyHeaders:
        Fail(QStringLiteral("The file %1 is no OpenDocument file or is damaged (its central directory holds "
                            "more than %2 MiB of extra fields).")
                 .arg(shown)
                 .arg(kMaxDirectoryExtraBytes >> 20));
    case EDirectories::HeavyLocalHeaders:
        Fail(QStringLiteral(
                 "The file %1 is no OpenDocument file or is damaged (it has a second end of central "
                 "directory record, and its local headers hold more than %2 KiB of extra fields).")
                 .arg(shown)
                 .arg(kMaxCheckedExtraBytes / 1024));
    }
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
    return TPackage(archive, zip_discard);
}

std::shared_ptr<const TOSheetDocument> ReadPackage(const QString& path, const QString& shown) {
    const TPackage archive = OpenPackage(path, shown);
    std::vector<TOSheetDocument::Sheet> sheets;
    {
        // Parsed as it is unzipped: even the largest content allowed is never held whole.
        TEntryReader content(archive.get(), "content.xml", kMaxContentBytes, shown);
        const auto failTooLarge = [&] {
            Fail(QStringLiteral("The file %1 is too large: its content exceeds %2 MiB.")
                     .arg(shown)
                     .arg(kMaxContentBytes >> 20));
        };
        if (content.TooLarge())
            failTooLarge();
        if (!content.Found())
            Fail(QStringLiteral("The file %1 is no OpenDocument file: it has no content.xml.").arg(shown));
        try {
            sheets = TContentParser([&content] { return content.Next(); }).Run();
        } catch (const EEntryError&) {
            throw;
        } catch (const EOfficeError& e) {
            if (content.TooLarge()) // cut short, hence the parser's complaint
                failTooLarge();
            Fail(QStringLiteral("The file %1 cannot be read: %2.")
                     .arg(shown, QString::fromStdString(e.what())));
        }
        // To its end, where the archive checks it against its checksum.
        while (!content.Next().isEmpty()) {
        }
        if (content.TooLarge())
            failTooLarge();
    }
    bool tooLarge = false;
    const QByteArray settings = ReadEntry(archive.get(), "settings.xml", kMaxSettingsBytes, shown, &tooLarge);
    return MakeDocument(std::move(sheets), settings);
}

// The active sheet of an Office Open XML workbook, which the headless suite drops on conversion
// since it opens no view; -1 when not found.
int ActiveTabOfWorkbook(const QString& path) {
    bool tooLarge = false;
    QByteArray workbook;
    try {
        workbook =
            ReadEntry(OpenPackage(path, path).get(), "xl/workbook.xml", kMaxSettingsBytes, path, &tooLarge);
    } catch (const EOfficeError&) {
        return -1;
    }
    TBoundedXml in(PiecesOf(workbook));
    try {
        for (QXmlStreamReader::TokenType token = in.Next(); !Over(token); token = in.Next())
            if (token == QXmlStreamReader::StartElement &&
                in.Xml().name() == QLatin1StringView("workbookView")) {
                bool ok = false;
                const int tab = in.Xml().attributes().value(QLatin1StringView("activeTab")).toInt(&ok);
                return ok ? tab : 0;
            }
    } catch (const EOfficeError&) {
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
    return MakeDocument(TContentParser(PiecesOf(contentXml)).Run(), settingsXml);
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
    process.setProcessChannelMode(QProcess::SeparateChannels); // both read below, neither passed on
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

    // What the suite prints (a line for every conversion, warnings on every start) is no output of
    // this program: it goes to the error log when the conversion fails, and nowhere otherwise.
    QByteArray printed;
    const auto fail = [&printed](const QString& message) {
        const QString text = QString::fromLocal8Bit(printed).trimmed();
        WriteErrorLog(text.isEmpty() ? message : message + " The office suite printed: " + text);
        Fail(message);
    };
    const auto couldNotOpen = [&path, &fail](const QString& detail) {
        QString message = QStringLiteral("The office suite could not open %1.").arg(path);
        if (!detail.isEmpty())
            message += " (" + detail + ")";
        fail(message);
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
    const QByteArray standardError = process.readAllStandardError();
    printed = process.readAllStandardOutput() + standardError;
    if (timedOut) {
        profile_.reset(); // a killed suite may leave its profile locked
        fail(QStringLiteral(
                 "The office suite took longer than %1 s to convert %2; the conversion was stopped.")
                 .arg(ConversionTimeoutMs / 1000.0, 0, 'g', 3)
                 .arg(path));
    }
    // The suite's own error line, not the warnings it prints on every start.
    QString firstError;
    for (const QString& line : QString::fromLocal8Bit(standardError).split('\n')) {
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
