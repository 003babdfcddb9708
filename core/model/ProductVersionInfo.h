// The program's version block: the ten strings of its string table, taken
// from the version generated at configure time (VersionInfo.h).
#pragma once

#include <array>

#include <QObject>
#include <QString>

// The enumerator order is the index into FVersionInfo: vtCompanyName is slot 0, vtComments slot 9.
enum class TVersionType {
    vtCompanyName,
    vtFileDescription,
    vtFileVersion,
    vtInternalName,
    vtLegalCopyright,
    vtLegalTradeMark,
    vtOriginalFileName,
    vtProductName,
    vtProductVersion,
    vtComments,
};
// Must equal the number of TVersionType enumerators, since GetVersionString casts the enumerator
// straight to an array index; a new enumerator without raising this would index past the array.
inline constexpr int VersionTypeCount = 10;

// Exposes the version strings as constant Qt properties, so QML or the meta-object system can read
// them by name; every getter goes through GetVersionString.
class TrpVersionInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName CONSTANT)
    Q_PROPERTY(QString FileDescription READ FileDescription CONSTANT)
    Q_PROPERTY(QString FileVersion READ FileVersion CONSTANT)
    Q_PROPERTY(QString InternalName READ InternalName CONSTANT)
    Q_PROPERTY(QString LegalCopyright READ LegalCopyright CONSTANT)
    Q_PROPERTY(QString LegalTradeMark READ LegalTradeMark CONSTANT)
    Q_PROPERTY(QString OriginalFileName READ OriginalFileName CONSTANT)
    Q_PROPERTY(QString ProductName READ ProductName CONSTANT)
    Q_PROPERTY(QString ProductVersion READ ProductVersion CONSTANT)
    Q_PROPERTY(QString Comments READ Comments CONSTANT)
public:
    // Fills the strings at once (LoadVersionInfo).
    explicit TrpVersionInfo(QObject *AOwner = nullptr);

    // Returns the stored slot for aType; being virtual, a subclass can answer differently and all
    // ten getters follow it.
    virtual QString GetVersionString(TVersionType aType) const;
    // Fills the ten strings from the version block; an element the block
    // does not hold stays empty.
    virtual void LoadVersionInfo();

    // Each getter is a one-line read of its slot through the virtual accessor.
    QString CompanyName() const { return GetVersionString(TVersionType::vtCompanyName); }
    QString FileDescription() const { return GetVersionString(TVersionType::vtFileDescription); }
    QString FileVersion() const { return GetVersionString(TVersionType::vtFileVersion); }
    QString InternalName() const { return GetVersionString(TVersionType::vtInternalName); }
    QString LegalCopyright() const { return GetVersionString(TVersionType::vtLegalCopyright); }
    QString LegalTradeMark() const { return GetVersionString(TVersionType::vtLegalTradeMark); }
    QString OriginalFileName() const { return GetVersionString(TVersionType::vtOriginalFileName); }
    QString ProductName() const { return GetVersionString(TVersionType::vtProductName); }
    QString ProductVersion() const { return GetVersionString(TVersionType::vtProductVersion); }
    QString Comments() const { return GetVersionString(TVersionType::vtComments); }

protected:
    // Starts as ten empty strings; protected so a subclass's LoadVersionInfo can fill it.
    std::array<QString, VersionTypeCount> FVersionInfo;
};
