#pragma once
// The program's windows as the probe names them (their form names), for the cases that work
// them.

#include <QString>

namespace e2e {

inline const QString kMain = QStringLiteral("frmMain");
inline const QString kDue = QStringLiteral("frmMaintainanceDue");
inline const QString kInspect = QStringLiteral("frmInspect");
inline const QString kSearch = QStringLiteral("frmSearch");
inline const QString kStaff = QStringLiteral("frmStaff");
inline const QString kLocations = QStringLiteral("frmLocation");
inline const QString kDepartments = QStringLiteral("frmDepartment");
inline const QString kComplaints = QStringLiteral("frmComplaints");
inline const QString kFacilities = QStringLiteral("frmEquipment");
inline const QString kPreview = QStringLiteral("ReportPreview");

}  // namespace e2e
