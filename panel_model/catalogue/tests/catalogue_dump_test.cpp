// The catalogue read by the console and by an independent Python reader written from the
// catalogue's description (tests/catalogue_reader.py) must give the same dump.
#include "panel_model/catalogue/cfg_db.h"
#include "test_support/panel_model/catalogue_fixture.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The run is given 60 s. A timeout or a non-zero exit is recorded as a failure, with the reader's
// error output, but whatever was printed is still returned, so the caller's comparison fails as
// well.
QString PythonDump(const QString& catalogueFile)
{
    QProcess python;
    // QV_SOURCE_DIR is joined to the script path as adjacent string literals, so it must expand to
    // a string literal.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(QV_SOURCE_DIR "/panel_model/catalogue/tests/catalogue_reader.py"), catalogueFile});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and so
    // work only in functions returning void.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

TEST(CatalogueDump, ShippedCatalogueReadsAlikeInPython)
{
    const TCfgDb catalogue(ShippedCatalogueFile());
    const QString dump = DumpCatalogue(catalogue);
    // Without this check, equality alone would also pass if both readers printed nothing at all.
    EXPECT_TRUE(dump.startsWith(u"panel ptQV733 name="));
    EXPECT_EQ(dump.toStdString(), PythonDump(ShippedCatalogueFile()).toStdString());
}

// The reading rules where a reader most easily goes its own way: skipped items, unknown value
// names, first-of-a-kind, sections out of order, references that find nothing.
TEST(CatalogueDump, OddCatalogueReadsAlikeInPython)
{
    // Each oddity sits beside a normal entry of its kind, so a reader that treats one differently
    // changes the dump.
    const CatalogueFile file(R"(<Configuration>
  <Brand id="Other"><Panel id="ptQV733" name="not this brand"/></Brand>
  <Brand id="Quorvanta">
    <Panel name="no id">
      <LoopDevices><LoopDevice id="dt326M"/></LoopDevices>
    </Panel>
    <Panel id="ptQV736" name="Second">
      <Variants>
        <Variant id="pvQV736G" name="G" languageFilesPrefix="G" firmwareFilePrefix="GF">
          <ManagedFirmwares><Firmware ref="B"/><Firmware ref="missing"/><Firmware ref="A"/></ManagedFirmwares>
          <PowerSupply ref="pstVEM72R62"/>
        </Variant>
        <Variant id="pvQV736E" firmwareFilePrefix="ignored without ManagedFirmwares"/>
        <Variant name="skipped: no id"/>
        <Variant id="pvBOGUS" name="unknown variant"><PowerSupply ref="pstBOGUS"/></Variant>
      </Variants>
      <Firmwares>
        <Firmware id="A" ver="1.14.0.0">
          <ManagedLoopDevices><LoopDevice ref="dt326KM"/><LoopDevice ref="dtKEW322"/><LoopDevice ref="dtBOGUS"/><LoopDevice/></ManagedLoopDevices>
          <ManagedLoopDeviceBases><LoopDeviceBase ref="btSOUNDER"/><LoopDeviceBase ref="btNORMAL"/><LoopDeviceBase ref="btRELAY"/></ManagedLoopDeviceBases>
          <ManagedLoopDeviceSubtypes><LoopDeviceSubtype ref="dst112FD"/><LoopDeviceSubtype ref="dstVRGE372"/></ManagedLoopDeviceSubtypes>
        </Firmware>
        <Firmware name="skipped: no id"/>
        <Firmware id="B" name="Bee" ver="1.x" denyDowngradeBelowVer="1.0"/>
      </Firmwares>
      <LoopDeviceBases><LoopDeviceBase id="btSOUNDER" name="Sounder"/><LoopDeviceBase id="btNORMAL"/></LoopDeviceBases>
      <LoopDeviceSubtypes><LoopDeviceSubtype id="dst112FD" name="FD"/><LoopDeviceSubtype id="dstBOGUS" name="odd"/></LoopDeviceSubtypes>
      <LoopDevices>
        <LoopDevice id="dt326KM" typeId="17" subId="0" datasheetFileName="a.pdf"/>
        <LoopDevice name="skipped: no id" typeId="9"/>
        <LoopDevice id="dtBOGUS" name="unknown model" typeId="40"/>
        <LoopDevice id="dt326KM" name="second entry of the model" typeId="18"/>
      </LoopDevices>
      <PowerSupplyUnits><PowerSupply id="pstVEM72R62" name="VEP94R62"/><PowerSupply name="no id"/></PowerSupplyUnits>
      <Datasheets>
        <Datasheet language="ENGLISH" filename="first.pdf"/>
        <Datasheet filename="skipped: no language"/>
        <Datasheet language="ENGLISH" filename="second.pdf"/>
        <Datasheet language="ITALIANO"/>
      </Datasheets>
      <Datasheets><Datasheet language="FRANCAIS" filename="only the first section counts"/></Datasheets>
    </Panel>
  </Brand>
  <Brand id="Quorvanta"><Panel id="ptQV733" name="only the first Quorvanta brand counts"/></Brand>
</Configuration>
)");
    const TCfgDb catalogue(file.path());
    const QString dump = DumpCatalogue(catalogue);
    // Firmware B has no Managed sections, so all three of its lists print empty; its "ver" and
    // "denyDowngradeBelowVer" values print as written.
    EXPECT_TRUE(dump.contains(u"  firmware id=B name=Bee ver=1.x deny=1.0 devices= bases= subtypes="));
    EXPECT_EQ(dump.toStdString(), PythonDump(file.path()).toStdString());
}
