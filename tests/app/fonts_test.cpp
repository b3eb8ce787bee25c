// The layouts are measured with the fonts the scripts install; a machine that answers the program's
// font names otherwise fails here, by name, rather than in some layout far away.
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(InstalledFonts, TheProgramsFontNamesResolveToTheInstalledFaces)
{
    const struct {
        const char* asked;
        const char* resolved;
    } cases[] = {{"Arial", "Liberation Sans"}, {"Tahoma", "DejaVu Sans"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.asked))).family(), QString::fromLatin1(c.resolved));
    }
}

} // namespace
