#include "loadchart/cooffice.h"

std::shared_ptr<const TOSheetDocument> TOSheetDocument::Read(const QString&) { throw EOfficeError("not yet"); }
std::shared_ptr<const TOSheetDocument> TOSheetDocument::Parse(const QByteArray&, const QByteArray&) { throw EOfficeError("not yet"); }
int TOSheetDocument::SheetCount() const { return int(sheets.size()); }
QString TOSheetDocument::SheetName(int sheet) const { return sheet >= 0 && sheet < SheetCount() ? sheets[size_t(sheet)].name : QString(); }
int TOSheetDocument::ActiveSheet() const { return activeSheet; }
QString TOSheetDocument::CellText(int, int, int) const { return {}; }

TOOffice::TOOffice() = default;
TOOffice::~TOOffice() = default;
bool TOOffice::Connect() { return true; }
QString TOOffice::FileNameToURL(const QString& path)
{
    QString url = path;
    url.replace('\\', '/');
    return "file:///" + url;
}
int TOOffice::OpenDocument(int, const QString&) { return 0; }
QString TOOffice::GetCellText(int column, int row)
{
    if (!Document)
        throw EOfficeError("No document is open.");
    return Document->CellText(Sheet, column, row);
}
