/*
 * Reads a crane exchange file in one streaming pass with QXmlStreamReader. It keeps a stack of
 * Frames for the elements that matter and skips any other subtree by counting its depth. ChildKind
 * decides an element's kind from its parent. Begin counts the element against the record limits
 * and creates its record, and End records FileVersion marks and hands FileVersion 1 text elements
 * to EndV1. FileVersion 2 values come from attributes and FileVersion 1 values from element text,
 * so both readings are gathered side by side. A small hash pool lets repeated texts share one
 * string.
 */
#include "exchange/cranefilereader.h"

#include "app/myutils.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// XML's own blanks; the document model drops text that holds nothing else.
bool IsXmlBlank(const QString& text)
{
    // Only space, tab, LF and CR count as blank; any other character, such as a no-break space,
    // makes the run a text node.
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    return true;
}

template <class Record, class Pool>
void ApplyAttributes(Record& record, std::span<const TExchangeField<Record>> fields,
                     const QXmlStreamAttributes& attributes, Pool& pool)
{
    // An attribute whose name matches no field with a member is ignored.
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        for (const auto& field : fields) {
            if (field.member && name == QLatin1String(field.attribute)) {
                record.*field.member = pool.Text(attribute.value());
                break;
            }
        }
    }
}

template <class Record, class Pool>
Record RecordFromAttributes(std::span<const TExchangeField<Record>> fields, const QXmlStreamAttributes& attributes,
                            bool withDefaults, Pool& pool)
{
    // FileVersion 2 loads start from the defaults (see Begin); other records start empty, so an
    // absent attribute leaves "".
    Record record = withDefaults ? DefaultRecord(fields) : Record{};
    ApplyAttributes(record, fields, attributes, pool);
    return record;
}

} // namespace

bool cCraneFileReader::Frame::TracksText() const
{
    // Only elements whose text may become a value track their child nodes; record elements and
    // FileVersion 2 elements do not.
    switch (kind) {
    case FileVersion:
    case V1CraneValue:
    case V1LoadValue:
    case V1TelescopeValue:
    case V1LoadDataValue:
    case V1HookValue:
        return true;
    default:
        return false;
    }
}

void cCraneFileReader::Frame::FlushRun()
{
    // A run is the text between two other nodes and may arrive in several Characters events. It
    // counts as one node, while a run of only blanks counts as none. Example: "<x> 5 <!--c--></x>"
    // flushes " 5 " when the comment arrives (nodes 1, textNodes 1), then the comment adds a node:
    // nodes 2, so this is not a text element.
    if (!inRun)
        return;
    if (!IsXmlBlank(run)) {
        ++nodes;
        ++textNodes;
        text = run;
    }
    run.clear();
    inRun = false;
}

// The table size must be a power of two for the mask in Text; here it is 4096.
cCraneFileReader::TextPool::TextPool() : slots_(4096) {}

QString cCraneFileReader::TextPool::Text(QStringView text)
{
    // The hash, masked to the table size, picks the slot. Different text in the same slot replaces
    // it, so the pool never grows and keeps only the latest text per slot.
    QString& slot = slots_[qHash(text) & (slots_.size() - 1)];
    // Equal text returns the stored QString, which shares its data with the earlier copies.
    if (slot != text)
        slot = text.toString();
    return slot;
}

cCraneFileReader::cCraneFileReader(int databaseUnit, std::function<void()> pump, TRecordLimits limits)
    : databaseUnit_(databaseUnit), pump_(std::move(pump)), limits_(limits)
{
}

TCraneFileContent cCraneFileReader::Read(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened is reported as a parser problem with the file's error text, and
    // wellFormed stays false.
    if (!file.open(QIODevice::ReadOnly)) {
        TCraneFileContent content;
        content.problem.kind = TFileProblem::Parser;
        content.problem.text = file.errorString();
        return content;
    }
    return Read(file);
}

TCraneFileContent cCraneFileReader::Read(QIODevice& device)
{
    // Each read starts from clean content, counts and limit problem, so one reader can read
    // several files in turn; the text pool is kept between reads.
    content_ = TCraneFileContent{};
    counts_ = TRecordLimits{0, 0, 0, 0};
    tooMany_ = TFileProblem{};
    QXmlStreamReader xml(&device);
    // Names compare as written, prefix and all.
    xml.setNamespaceProcessing(false);
    std::vector<Frame> frames;
    int skipDepth = 0;
    unsigned elements = 0;
    // skipDepth counts the open elements inside a skipped subtree; while it is positive, start and
    // end tags only move it, and text is ignored.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (skipDepth > 0) {
                ++skipDepth;
                break;
            }
            Frame* parent = frames.empty() ? nullptr : &frames.back();
            // A child element ends the parent's current text run and is itself one more node, so a
            // value element that holds an element is not a text element.
            if (parent && parent->TracksText()) {
                parent->FlushRun();
                ++parent->nodes;
            }
            // The pump runs for every element at the top three levels and for every 1024th deeper
            // element; elements counts only the deeper ones.
            if (pump_ && (frames.size() <= 2 || (++elements & 1023u) == 0))
                pump_();
            Frame frame;
            frame.kind = ChildKind(parent, xml.qualifiedName(), frame.field);
            frame.line = xml.lineNumber();
            frame.column = xml.columnNumber();
            // Begin refuses an element whose record is past its limit or a V2 Crane that failed
            // its unit check; the element's whole subtree is then skipped.
            if (frame.kind == Skip || !Begin(frame, xml))
                skipDepth = 1;
            else
                frames.push_back(std::move(frame));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (skipDepth > 0) {
                --skipDepth;
            } else if (!frames.empty()) {
                frames.back().FlushRun();
                End(frames.back());
                frames.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (skipDepth == 0 && !frames.empty() && frames.back().TracksText()) {
                Frame& frame = frames.back();
                // A CDATA section counts as its own node but never as a text node, so a value in
                // CDATA is not a text element.
                if (xml.isCDATA()) {
                    frame.FlushRun();
                    ++frame.nodes;
                } else {
                    frame.run += xml.text();
                    frame.inRun = true;
                }
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (skipDepth == 0 && !frames.empty() && frames.back().TracksText()) {
                frames.back().FlushRun();
                ++frames.back().nodes;
            }
            break;
        default:
            break;
        }
    }
    // A record limit raised through raiseError also ends as a parser error, so tooMany_ wins when
    // set and keeps its own kind, limit and position.
    if (xml.hasError()) {
        TCraneFileContent failed;
        failed.problem = tooMany_.kind != TFileProblem::None
                             ? tooMany_
                             : TFileProblem{TFileProblem::Parser, xml.errorString(), QString(), xml.lineNumber(),
                                            xml.columnNumber()};
        return failed;
    }
    // On success both readings, the version marks and wellFormed are returned together, and
    // content_ is moved out.
    content_.wellFormed = true;
    return std::move(content_);
}

cCraneFileReader::Kind cCraneFileReader::ChildKind(const Frame* parent, QStringView name, int& field) const
{
    // The outermost element is the document element, whatever its name.
    if (!parent)
        return Document;
    switch (parent->kind) {
    case Document:
        if (name == u"FileVersion")
            return FileVersion;
        if (name == u"Crane")
            return content_.v2.Reading() ? V2Crane : Skip;
        // Any other child of the document element is tried as a FileVersion 1 element.
        return content_.v1.Reading() ? V1ChildKind(Document, name, field) : Skip;
    case V2Crane:
        if (name == u"Load")
            return V2Load;
        return name == u"Hook" ? V2Hook : Skip;
    case V2Load:
        if (name == u"Telescope")
            return V2Telescope;
        return name == u"LoadData" ? V2LoadData : Skip;
    case V1Load:
    case V1Telescope:
    case V1LoadData:
    case V1Hook:
        return V1ChildKind(parent->kind, name, field);
    default:
        return Skip;
    }
}

bool cCraneFileReader::CountRecord(const Frame& frame, QXmlStreamReader& xml)
{
    // A member pointer picks the counter and the limit, so V1 and V2 records of one kind share a
    // single count.
    std::size_t TRecordLimits::*kind = nullptr;
    switch (frame.kind) {
    case V2Load:
    case V1Load:
        kind = &TRecordLimits::loads;
        break;
    case V2Telescope:
    case V1Telescope:
        kind = &TRecordLimits::telescopes;
        break;
    case V2LoadData:
    case V1LoadData:
        kind = &TRecordLimits::loadData;
        break;
    case V2Hook:
    case V1Hook:
        kind = &TRecordLimits::hooks;
        break;
    default:
        return true;
    }
    // With the loads limit at 10000, the 10000th load passes and the 10001st raises the error,
    // which stops the parse.
    if (++(counts_.*kind) <= limits_.*kind)
        return true;
    // The problem carries the limit as text, the element's name and the element's start position.
    tooMany_ = {TFileProblem::TooMany, QString::number(limits_.*kind), xml.qualifiedName().toString(), frame.line,
                frame.column};
    xml.raiseError(QStringLiteral("too many records"));
    return false;
}

bool cCraneFileReader::Begin(Frame& frame, QXmlStreamReader& xml)
{
    if (!CountRecord(frame, xml))
        return false;
    // A FileVersion 2 Telescope or LoadData gets its kind only inside a Load frame, whose Begin
    // pushed a load, so loads.back() exists.
    std::vector<cKran::TDBLoad>& loads = content_.v2.crane.loads;
    switch (frame.kind) {
    case V2Crane:
        BeginV2Crane(xml, frame);
        // A Crane that fails its unit check returns false, so its loads and hooks are skipped.
        return content_.v2.Reading();
    case V2Load:
        loads.push_back(RecordFromAttributes(LoadFields(), xml.attributes(), true, pool_));
        return true;
    case V2Telescope:
        loads.back().Telescopes.push_back(RecordFromAttributes(TelescopeFields(), xml.attributes(), false, pool_));
        return true;
    case V2LoadData:
        loads.back().LoadData.push_back(RecordFromAttributes(LoadDataFields(), xml.attributes(), false, pool_));
        return true;
    case V2Hook:
        content_.v2.crane.hooks.push_back(RecordFromAttributes(HookFields(), xml.attributes(), false, pool_));
        return true;
    case V1Load:
    case V1Telescope:
    case V1LoadData:
    case V1Hook:
        BeginV1(frame.kind);
        return true;
    default:
        return true;
    }
}

void cCraneFileReader::End(const Frame& frame)
{
    if (frame.kind == FileVersion) {
        TFileVersionMark mark;
        // A FileVersion element that is not a text element is still recorded, with an empty value
        // and its position.
        mark.text = frame.IsTextElement();
        mark.value = mark.text ? frame.text : QString();
        mark.line = frame.line;
        mark.column = frame.column;
        content_.versions.push_back(std::move(mark));
    } else if (frame.TracksText()) {
        EndV1(frame);
    }
}

void cCraneFileReader::CheckUnit(TCraneReading& reading, const QString& value, const QString& name, qint64 line,
                                 qint64 column)
{
    // A unit that is not a whole number marks the reading Damaged, with the value, name and
    // position. A whole number other than the database's unit marks it WrongUnit and keeps the
    // file's unit. Either way Reading() turns false.
    int unit = 0;
    if (!TryStrToInt(value, unit)) {
        reading.status = TCraneReading::Damaged;
        reading.problem = {TFileProblem::NotWholeNumber, value, name, line, column};
    } else if (unit != databaseUnit_) {
        reading.status = TCraneReading::WrongUnit;
        reading.fileUnit = unit;
    }
}

void cCraneFileReader::BeginV2Crane(QXmlStreamReader& xml, const Frame& frame)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    // A Crane without a Unit attribute is not checked and stays readable.
    if (attributes.hasAttribute(QStringLiteral("Unit"))) {
        CheckUnit(content_.v2, attributes.value(QStringLiteral("Unit")).toString(),
                  QStringLiteral("Unit"), frame.line, frame.column);
        if (!content_.v2.Reading())
            return;
    }
    TCraneValues& crane = content_.v2.crane.values;
    for (const TCraneField& field : CraneFields()) {
        const QString name = QString::fromLatin1(field.attribute);
        // Unit was handled above; attributes the file leaves out keep the TCraneValues defaults.
        if (field.kind == TCraneField::Unit || !attributes.hasAttribute(name))
            continue;
        SetCraneValue(crane, field, attributes.value(name).toString());
    }
}
