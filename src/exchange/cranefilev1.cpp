// The older layout: the crane's values are text elements of the document element, load charts and
// hook blocks elements named like their tables.
#include "exchange/cranefilereader.h"

#include "exchange/craneimport.h"

namespace {

// Returns the index of the first field with that element name, or -1; the index stays in the Frame
// until End.
template <class Record>
int ElementField(std::span<const TExchangeField<Record>> fields, QStringView name)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (name == QLatin1String(fields[i].element))
            return int(i);
    return -1;
}

template <class Record>
void SetField(Record& record, std::span<const TExchangeField<Record>> fields, int field, const QString& text)
{
    // Every load, telescope, load data and hook field has a member, so any index ElementField
    // returned can be used here.
    record.*fields[size_t(field)].member = text;
}

} // namespace

cCraneFileReader::Kind cCraneFileReader::V1ChildKind(Kind parent, QStringView name, int& field) const
{
    switch (parent) {
    case Document:
        // A document child is a crane value, Unit included, when its name is a crane field's
        // element; field receives that field's index.
        if ((field = ElementField(CraneFields(), name)) >= 0)
            return V1CraneValue;
        if (name == u"kranlast")
            return V1Load;
        return name == u"haken" ? V1Hook : Skip;
    case V1Load:
        if ((field = ElementField(LoadFields(), name)) >= 0)
            return V1LoadValue;
        // Telescope and load data records belong to the load chart element they stand in.
        if (name == u"teleskopzustand")
            return V1Telescope;
        return name == u"kranlastdaten" ? V1LoadData : Skip;
    case V1Telescope:
        return (field = ElementField(TelescopeFields(), name)) >= 0 ? V1TelescopeValue : Skip;
    case V1LoadData:
        return (field = ElementField(LoadDataFields(), name)) >= 0 ? V1LoadDataValue : Skip;
    case V1Hook:
        return (field = ElementField(HookFields(), name)) >= 0 ? V1HookValue : Skip;
    default:
        return Skip;
    }
}

void cCraneFileReader::BeginV1(Kind kind)
{
    TCraneImport& crane = content_.v1.crane;
    switch (kind) {
    case V1Load:
        // A FileVersion 1 load starts from the table defaults, so its "0" and "-1" values remain
        // when the file leaves them out; the other records start empty.
        crane.loads.push_back(DefaultRecord(LoadFields()));
        break;
    case V1Telescope:
        crane.loads.back().Telescopes.emplace_back();
        break;
    case V1LoadData:
        crane.loads.back().LoadData.emplace_back();
        break;
    case V1Hook:
        crane.hooks.emplace_back();
        break;
    default:
        break;
    }
}

void cCraneFileReader::EndV1(const Frame& frame)
{
    // Only an element with exactly one text node gives a value, and values stop being stored once
    // the V1 reading is refused. When a value element repeats, the last one wins.
    if (!frame.IsTextElement() || !content_.v1.Reading())
        return;
    TCraneImport& crane = content_.v1.crane;
    switch (frame.kind) {
    case V1CraneValue: {
        const TCraneField& field = CraneFields()[size_t(frame.field)];
        // The unit is compared with the database's unit, not stored; a mismatch refuses the V1
        // reading.
        if (field.kind == TCraneField::Unit)
            CheckUnit(content_.v1, frame.text, QString::fromLatin1(field.element), frame.line, frame.column);
        else
            SetCraneValue(crane.values, field, frame.text);
        break;
    }
    case V1LoadValue:
        SetField(crane.loads.back(), LoadFields(), frame.field, frame.text);
        break;
    case V1TelescopeValue:
        SetField(crane.loads.back().Telescopes.back(), TelescopeFields(), frame.field, frame.text);
        break;
    case V1LoadDataValue:
        SetField(crane.loads.back().LoadData.back(), LoadDataFields(), frame.field, frame.text);
        break;
    case V1HookValue:
        SetField(crane.hooks.back(), HookFields(), frame.field, frame.text);
        break;
    default:
        break;
    }
}

bool cKran::ReadCraneFileV1(const QString& fileName, TFormWait* wait)
{
    // Passes the member pointer of the FileVersion 1 reading to ReadAndStore.
    return ReadAndStore(fileName, wait, &TCraneFileContent::v1);
}
