/*
 * Fills the ten strings of TrpVersionInfo from text constants, from build-time version macros and
 * from the program file's name, without reading any resource. The trademark and comment strings
 * are set empty.
 */
#include "model/ProductVersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "model/ProgramFile.h"
#include "model/VersionInfo.h"

namespace {

// The string table of the version block, shared by both programs.
constexpr const char *CompanyNameText = "Velmora Engineering";
constexpr const char *FileDescriptionText = "Design of cold-formed steel members";
constexpr const char *LegalCopyrightText = "Copyright \u00A9 Velmora Engineering";

} // namespace

TrpVersionInfo::TrpVersionInfo(QObject *AOwner) : QObject(AOwner) { LoadVersionInfo(); }

QString TrpVersionInfo::GetVersionString(TVersionType aType) const
{
    return FVersionInfo[std::size_t(aType)];
}

void TrpVersionInfo::LoadVersionInfo()
{
    // The folder is dropped; GetExeFile honours SetExeFileForTest, so a test path shows up in both
    // name strings.
    const QString exeName = QFileInfo(GetExeFile()).fileName();
    // Writes the slot at the enumerator's index; each of the ten enumerators is set once below, so
    // no slot keeps a value from before.
    auto set = [this](TVersionType t, const QString &value) { FVersionInfo[std::size_t(t)] = value; };
    set(TVersionType::vtCompanyName, QString::fromUtf8(CompanyNameText));
    set(TVersionType::vtFileDescription, QString::fromUtf8(FileDescriptionText));
    set(TVersionType::vtFileVersion, QStringLiteral(VELMORA_VERSION));
    set(TVersionType::vtInternalName, exeName);
    set(TVersionType::vtLegalCopyright, QString::fromUtf8(LegalCopyrightText));
    set(TVersionType::vtLegalTradeMark, QString());
    set(TVersionType::vtOriginalFileName, exeName);
    set(TVersionType::vtProductName, QStringLiteral(VELMORA_PRODUCT_NAME));
    set(TVersionType::vtProductVersion, QStringLiteral(VELMORA_VERSION));
    set(TVersionType::vtComments, QString());
}
