/*
 * Tests that cCraneFileWriter turns one stored crane into an exchange document, comparing the
 * bytes written into a QBuffer with fixed expected text. Each test seeds rows through the
 * ExchangeTest fixture, then calls the Written helper, which runs one Write for a crane id and a
 * unit and hands back the bytes. The cases cover locale independence, a crane with no children,
 * leaving out rows of other cranes, characters XML cannot hold, a crane that does not exist, and a
 * query interrupted at each SQLite step, which must make the whole Write fail.
 */
#include "exchange/cranefilewriter.h"

#include "exchange_fixture.h"
#include "support/locale_guard.h"

#include <QBuffer>

#include <sqlite3.h>

namespace {

// The sample crane's FileVersion 2 document, byte for byte.
const char kGolden[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!--This is a automate created XML File. Please change nothing!-->
<CraneExportFile>
    <FileVersion>2</FileVersion>
    <Crane Unit="0" UUID="{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}" Version="3" Manufacturer="O'Neil &amp; Söhne" SerialNumber="SN 'A' &amp; &lt;B&gt;" SourceType="1" Source="Tabelle &quot;x&quot;" Type="2" Title="Grün's Kran&#9;mit Tab&#10;und Zeile" LoadCapacity="12.5" MaxMainBoom="40.0" Colors="16777215;16888215" Measurements="AB:;MN:1,2.5;" Other="&amp;&lt;&gt;&quot;">
        <Load BoomType="1" AddOn="2" OperationMode="Hauptausleger" CounterWeight="12.5" CentralCounterWeight="3.0" SuspendCounterWeight="0.5" WorkingArea="2" OutriggerBase="7.25" TippingLoad="DIN 15019" MainBoomLength="30.5" Angle="15.0" AngleTo="20.0" ExtensionLength="2.0" BoomHeight="0" MinHook="3.5" AddOnExtensionLength="8.0" AddOnExtensionAngle="20.0" ShortJibAngle="10" AngleBetween="" AddOnText="Zusatz ö" Other="otlu:1">
            <Telescope CellX="0" BoomLength="12.1" TableNumber="T1" TelescopeNumber="1" Telescope="0-0-0-0" Other="x"/>
            <Telescope CellX="1" BoomLength="30.5" TableNumber="T2" TelescopeNumber="2" Telescope="0-46-92-92" Other=""/>
            <LoadData CellX="0" CellY="0" Load="60.0" Pressure="250.5" BoomLength="12.1" Radius="3.0" Other=""/>
            <LoadData CellX="0" CellY="1" Load="45.25" Pressure="230.0" BoomLength="12.1" Radius="4.0" Other=""/>
            <LoadData CellX="1" CellY="0" Load="8.2" Pressure="140.0" BoomLength="30.5" Radius="3.0" Other=""/>
        </Load>
        <Load BoomType="3" AddOn="0" OperationMode="T" CounterWeight="0.0" CentralCounterWeight="0.0" SuspendCounterWeight="0.0" WorkingArea="1" OutriggerBase="" TippingLoad="DIN" MainBoomLength="10.0" Angle="0.0" AngleTo="0.0" ExtensionLength="0.0" BoomHeight="10.0" MinHook="0.0" AddOnExtensionLength="0.0" AddOnExtensionAngle="0.0" ShortJibAngle="" AngleBetween="" AddOnText="" Other=""/>
        <Hook Title="60.0" Rope="6" Load="63.0" Weight="0.65" Height="1.2" Other="Haken 'A'"/>
        <Hook Title="5.0" Rope="1" Load="8.5" Weight="0.2" Height="0.9" Other=""/>
    </Crane>
</CraneExportFile>
)";

class CraneFileWriter : public ExchangeTest {
protected:
    // Writes crane id with the given Unit attribute value into an in-memory byte array and returns
    // it; Write's result is checked here, so callers only compare bytes.
    QByteArray Written(int id, int unit = 0)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // Write gets the buffer already open for writing.
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(cCraneFileWriter(Db()).Write(id, unit, buffer));
        return bytes;
    }
};

TEST_F(CraneFileWriter, SampleCraneGivesTheGoldenDocumentUnderEveryLocale)
{
    InsertSampleCrane();
    // The output must be identical before and after switching to a German locale, whose decimal
    // separator is a comma, so values like LoadCapacity 12.5 must keep their decimal point.
    EXPECT_EQ(S(Written(1)), kGolden);
    const LocaleGuard german(GermanLocale());
    EXPECT_EQ(S(Written(1)), kGolden);
}

TEST_F(CraneFileWriter, CraneWithoutChildrenAndWithoutManufacturer)
{
    // Rows 7 and 8 differ in their fourth value (-1 against 'x') and their thirteenth ('AB:;'
    // against ''), yet the expected documents differ only in Measurements, so the fourth value
    // leaves the output unchanged.
    Db().exec("INSERT INTO kran VALUES (7, '', 1, -1, '', -1, '', 0, '', 0, 0, '', 'AB:;', '');");
    Db().exec("INSERT INTO kran VALUES (8, '', 1, 'x', '', -1, '', 0, '', 0, 0, '', '', '');");
    // With no load or hook rows the Crane element is self-closing; Unit="1" comes from the unit
    // argument, and zero numeric columns show as "0.0" for LoadCapacity and MaxMainBoom but "0"
    // for Type.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!--This is a automate created XML File. Please change nothing!-->\n"
                                "<CraneExportFile>\n"
                                "    <FileVersion>2</FileVersion>\n"
                                "    <Crane Unit=\"1\" UUID=\"\" Version=\"1\" Manufacturer=\"\" SerialNumber=\"\" "
                                "SourceType=\"-1\" Source=\"\" Type=\"0\" Title=\"\" LoadCapacity=\"0.0\" "
                                "MaxMainBoom=\"0.0\" Colors=\"\" Measurements=\"AB:;\" Other=\"\"/>\n"
                                "</CraneExportFile>\n";
    EXPECT_EQ(S(Written(7, 1)), S(expected));
    EXPECT_EQ(S(Written(8, 1)), S(QByteArray(expected).replace("AB:;", "")));
}

TEST_F(CraneFileWriter, OnlyTheCranesOwnRowsInIdOrder)
{
    InsertSampleCrane();
    // Crane 2 gets a load, a load-data row under that load and a hook of its own; the sample
    // crane's document must stay byte for byte the same, so children are chosen by their crane id.
    Db().exec("INSERT INTO kran VALUES (2, 'other', 1, 1, '', -1, '', 0, 'B', 1, 1, '', '', '');");
    Db().exec("INSERT INTO kranlast (id, idkran, auslegertyp) VALUES (5, 2, 9);");
    Db().exec("INSERT INTO kranlastdaten (idkranlastdaten, idkranlast, cellx) VALUES (9, 5, 77);");
    Db().exec("INSERT INTO kranhaken (id, idkran, geschirr) VALUES (9, 2, 99);");
    EXPECT_EQ(S(Written(1)), kGolden);
    const QByteArray other = Written(2);
    EXPECT_EQ(other.count("<Load "), 1);
    EXPECT_TRUE(other.contains("<Load BoomType=\"9\""));
    EXPECT_TRUE(other.contains("<LoadData CellX=\"77\""));
    EXPECT_EQ(other.count("<Hook "), 1);
    // The hook's value 99 is written as Title "99.0", so this value always carries a decimal
    // place.
    EXPECT_TRUE(other.contains("<Hook Title=\"99.0\""));
}

TEST_F(CraneFileWriter, CharactersXmlCannotCarryAreLeftOut)
{
    // Title holds U+0001 and U+FFFF, which XML cannot carry and which are dropped; Other holds a
    // tab and a carriage return, written as character references, and an emoji outside the BMP,
    // which passes through as its four UTF-8 bytes.
    Db().exec("INSERT INTO kran VALUES (1, '', 1, 1, '', -1, '', 0, ?, 0, 0, '', '', ?);",
              {QString("a") + QChar(1) + "b" + QChar(0xFFFF), QString::fromUtf8("x\ty😀\r")});
    const QByteArray bytes = Written(1);
    EXPECT_TRUE(bytes.contains("Title=\"ab\""));
    EXPECT_TRUE(bytes.contains("Other=\"x&#9;y\xF0\x9F\x98\x80&#13;\""));
}

TEST_F(CraneFileWriter, NoCraneRowNoDocument)
{
    // With no crane row, Write returns false and leaves the buffer empty, without even the XML
    // declaration.
    EXPECT_FALSE(cCraneFileWriter(Db()).HasCrane(1));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(cCraneFileWriter(Db()).Write(1, 0, buffer));
    EXPECT_TRUE(buffer.data().isEmpty());
}

// SQLite stops a running query after the given number of its steps (none when negative).
struct StepInterrupt {
    // Handler calls left before the interruption; -1 means never interrupt.
    int countdown = -1;
    static int Handler(void* data)
    {
        auto* self = static_cast<StepInterrupt*>(data);
        // Decrements on each call while nonnegative and returns 1 only on the call that finds 0;
        // with countdown 2 the calls go 2→1, 1→0, then 0→-1 and interrupt, after which -1 disables
        // it again.
        return self->countdown >= 0 && self->countdown-- == 0 ? 1 : 0;
    }
};

TEST_F(CraneFileWriter, AQueryThatFailsAnywhereFailsTheWrite)
{
    InsertSampleCrane();
    const QByteArray whole = Written(1);
    StepInterrupt interrupt;
    // With N=1 SQLite calls the handler about once per virtual machine instruction, so each
    // instruction of every query the writer runs can be a place to cut.
    sqlite3_progress_handler(Db().handle, 1, &StepInterrupt::Handler, &interrupt);
    // Interrupt each step in turn, until a write runs through without one.
    int failures = 0;
    // Each pass arms the interrupt one step later; as long as the write needs more steps than
    // that, the interrupt fires and the write must fail.
    for (int step = 0;; ++step) {
        interrupt.countdown = step;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        const bool ok = cCraneFileWriter(Db()).Write(1, 0, buffer, &error);
        // A countdown still nonnegative means the handler never fired, so this write ran to its
        // end and must match the uninterrupted output.
        if (interrupt.countdown >= 0) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(bytes, whole);
            break;
        }
        ++failures;
        EXPECT_FALSE(ok) << "step " << step << " cut the file, which was reported as written";
        EXPECT_EQ(error, "interrupted") << step;
    }
    // The handler is removed before interrupt goes out of scope, since SQLite keeps the pointer to
    // it.
    sqlite3_progress_handler(Db().handle, 0, nullptr, nullptr);
    // Requiring more than ten failed passes shows the cuts reached well past the first few steps
    // of the write.
    EXPECT_GT(failures, 10);
}

} // namespace
