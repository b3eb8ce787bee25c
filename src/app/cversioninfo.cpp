/*
 * Fills ten version strings from a version block: a map keyed by "\StringFileInfo\<language><code
 * page>\<name>" plus a list of translations. ProgramVersionBlock builds such a block from the
 * program's compiled-in values under one translation, and Read takes the first translation's
 * sub-block and looks up each name. kNames and kFields must stay in the same order, since Read and
 * GetValue pair them by index. A file that is not the program itself, and exists, leaves every
 * field empty.
 */
#include "app/cversioninfo.h"

#include "version_table.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char* const kNames[] = {"CompanyName",     "FileDescription",  "FileVersion", "InternalName",
                              "LegalCopyright",  "LegalTrademarks", "OriginalFilename", "ProductName",
                              "ProductVersion", "Comments"};

QString SubBlock(quint16 language, quint16 codePage)
{
    // Language and code page each become four upper-case hex digits, so 0x7 and 0x1A give
    // "0007001A".
    const QString translation =
        QStringLiteral("%1%2").arg(language, 4, 16, QChar('0')).arg(codePage, 4, 16, QChar('0')).toUpper();
    return QStringLiteral("\\StringFileInfo\\") + translation;
}

// The fields in the order of kNames.
QString TVerInfo::* const kFields[] = {&TVerInfo::CompanyName,     &TVerInfo::FileDescription,
                                       &TVerInfo::FileVersion,     &TVerInfo::InternalName,
                                       &TVerInfo::LegalCopyright,  &TVerInfo::LegalTrademarks,
                                       &TVerInfo::OriginalFilename, &TVerInfo::ProductName,
                                       &TVerInfo::ProductVersion,  &TVerInfo::Comments};

bool IsProgramFile(const QString& fileName)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; the emptiness check keeps two
    // unresolvable paths from comparing equal.
    return !program.isEmpty() && QFileInfo(fileName).canonicalFilePath() == program;
}

} // namespace

TVerInfo::TVerInfo(const QString& fileName)
{
    // A missing file also gets the program's own values, not empty fields.
    if (!QFileInfo::exists(fileName) || IsProgramFile(fileName))
        Read(ProgramVersionBlock());
}

TVerInfo::TVerInfo(const TVersionBlock& block) { Read(block); }

TVersionBlock TVerInfo::ProgramVersionBlock()
{
    TVersionBlock block;
    block.Translations.append({PELVANO_VERSION_LANGUAGE, PELVANO_VERSION_CODEPAGE});
    const QString sub = SubBlock(PELVANO_VERSION_LANGUAGE, PELVANO_VERSION_CODEPAGE) + "\\";
    const char* const values[] = {PELVANO_COMPANY_NAME,      PELVANO_FILE_DESCRIPTION, PELVANO_FILE_VERSION,
                                  PELVANO_INTERNAL_NAME,     PELVANO_LEGAL_COPYRIGHT,  PELVANO_LEGAL_TRADEMARKS,
                                  PELVANO_ORIGINAL_FILENAME, PELVANO_PRODUCT_NAME,     PELVANO_PRODUCT_VERSION,
                                  PELVANO_COMMENTS};
    // The ten values pair with kNames by index, so their order here must match.
    for (int i = 0; i < 10; ++i)
        block.Strings.insert(sub + kNames[i], QString::fromUtf8(values[i]));
    return block;
}

QString TVerInfo::QueryValue(const TVersionBlock& block, const QString& subBlock, const QString& name)
{
    // A name absent from the block yields an empty string.
    return block.Strings.value(subBlock + "\\" + name);
}

void TVerInfo::Read(const TVersionBlock& block)
{
    // Without a translation there is no sub-block to read, and every field stays empty.
    if (block.Translations.isEmpty())
        return;
    // Only the first translation is read; any further ones are ignored.
    const QString sub = SubBlock(block.Translations.first().first, block.Translations.first().second);
    for (int i = 0; i < 10; ++i)
        this->*kFields[i] = QueryValue(block, sub, kNames[i]);
}

QString TVerInfo::GetValue(int index) const
{
    // An index outside the table names the file version.
    return this->*kFields[index >= 0 && index < 10 ? index : 2];
}
