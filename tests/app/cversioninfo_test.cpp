/*
 * Tests TVerInfo, which reads the version texts of a file. The program's own file must carry the
 * values of version_table.h. A TVersionBlock built by hand shows that the first translation picks
 * the texts and that QueryValue reads any block by its path.
 */
#include "app/cversioninfo.h"

#include "version_table.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

TEST(VerInfo, ProgramFileCarriesTheVersionTable)
{
    const TVerInfo info(QCoreApplication::applicationFilePath());
    EXPECT_EQ(info.FileVersion, PELVANO_FILE_VERSION);
    EXPECT_FALSE(info.FileVersion.isEmpty());
    EXPECT_EQ(info.ProductName, "Pelvano");
    EXPECT_EQ(info.GetValue(0), PELVANO_COMPANY_NAME);
    EXPECT_EQ(info.GetValue(1), PELVANO_FILE_DESCRIPTION);
    EXPECT_EQ(info.GetValue(3), PELVANO_INTERNAL_NAME);
    EXPECT_EQ(info.GetValue(4), PELVANO_LEGAL_COPYRIGHT);
    EXPECT_EQ(info.GetValue(7), PELVANO_PRODUCT_NAME);
    EXPECT_EQ(info.GetValue(8), PELVANO_PRODUCT_VERSION);
    // Index 2, and any index outside 0 to 9, gives the file version.
    for (const int index : {2, 10, -1, 1000})
        EXPECT_EQ(info.GetValue(index), info.FileVersion) << index;
}

TEST(VerInfo, MissingFileMeansTheProgramAndAnotherFileHasNoVersion)
{
    // A path that does not exist reads the program's own version. An existing file with no version
    // block gives an empty text at every index from 0 to 9.
    EXPECT_EQ(TVerInfo("/no/such/file.exe").FileVersion, PELVANO_FILE_VERSION);
    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    const TVerInfo none(other.fileName());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(none.GetValue(i), "") << i;
}

TEST(VerInfo, TextsComeFromTheFirstTranslation)
{
    TVersionBlock block;
    block.Translations = {{0x0407, 0x04E4}, {0x0409, 0x04B0}};
    block.Strings.insert("\\StringFileInfo\\040704E4\\FileVersion", "2.1.0.7");
    block.Strings.insert("\\StringFileInfo\\040704E4\\Comments", "Kommentar");
    block.Strings.insert("\\StringFileInfo\\040904B0\\FileVersion", "9.9.9.9");
    const TVerInfo info(block);
    EXPECT_EQ(info.FileVersion, "2.1.0.7");
    EXPECT_EQ(info.GetValue(9), "Kommentar");
    EXPECT_EQ(info.CompanyName, "");
    // QueryValue reads a named block directly; a name missing from that block gives ''.
    EXPECT_EQ(TVerInfo::QueryValue(block, "\\StringFileInfo\\040904B0", "FileVersion"), "9.9.9.9");
    EXPECT_EQ(TVerInfo::QueryValue(block, "\\StringFileInfo\\040904B0", "Comments"), "");

    block.Translations.clear(); // no translation entry: every text stays empty
    EXPECT_EQ(TVerInfo(block).FileVersion, "");
}

} // namespace
