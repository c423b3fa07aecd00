-- The program's database: thirteen tables, their indexes, six stored queries and the
-- built-in user. The creation tool runs this file once on a new, empty database.
--
-- Declared types decide the field type the data layer reports, and SQLite's column
-- affinity keeps values as the program expects:
--   INTEGER      Long, AutoNumber (3)      SMALLINT   Integer (2)
--   DOUBLE       Double (5)                DATETIME   Date/Time (7), text "YYYY-MM-DD HH:MM:SS"
--   BOOLEAN      Yes/No (11), -1 or 0      VARCHAR(n) Text (202), at most n characters
--   LONGTEXT     Memo (203)                BLOB       OLE Object (205)
-- Text compares without case (COLLATE NOCASE). Widths are checked with length(), which
-- counts characters.

CREATE TABLE tblCategory (
    Category_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Category VARCHAR(50) COLLATE NOCASE CHECK (length(Category) <= 50)
);
CREATE UNIQUE INDEX uxCategory ON tblCategory (Category);

CREATE TABLE tblDepartment (
    Department_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Department VARCHAR(50) COLLATE NOCASE CHECK (length(Department) <= 50)
);
CREATE UNIQUE INDEX uxDepartment ON tblDepartment (Department);

CREATE TABLE tblLocation (
    Location_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Location VARCHAR(50) COLLATE NOCASE CHECK (length(Location) <= 50)
);
CREATE UNIQUE INDEX uxLocation ON tblLocation (Location);

CREATE TABLE tblServices (
    Service_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Service VARCHAR(50) COLLATE NOCASE CHECK (length(Service) <= 50),
    Out_Sourced BOOLEAN CHECK (Out_Sourced IN (-1, 0)),
    Managed_By VARCHAR(50) COLLATE NOCASE CHECK (length(Managed_By) <= 50)
);
CREATE UNIQUE INDEX uxService ON tblServices (Service);

CREATE TABLE tblFacility (
    Facility_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Facility_Description VARCHAR(50) COLLATE NOCASE CHECK (length(Facility_Description) <= 50),
    Location_Id INTEGER,
    Category_Id INTEGER,
    last_maintainance_date DATETIME
);
CREATE INDEX ixFacilityLocation ON tblFacility (Location_Id);
CREATE INDEX ixFacilityCategory ON tblFacility (Category_Id);

CREATE TABLE tblMaintainance (
    Maintainance_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    "Check" LONGTEXT COLLATE NOCASE,
    Causes LONGTEXT COLLATE NOCASE,
    Percentage DOUBLE CHECK (Percentage BETWEEN 0 AND 100),
    Frequency_Id INTEGER,
    Operator_Id INTEGER,
    Maintainance_Instruction LONGTEXT COLLATE NOCASE,
    Facility_Id INTEGER,
    Assigned_Staff VARCHAR(255) COLLATE NOCASE CHECK (length(Assigned_Staff) <= 255),
    last_maintainance_date DATETIME,
    maintainance_count INTEGER DEFAULT 0,
    current_life_span_utilised DOUBLE
);
CREATE INDEX ixMaintainanceFacility ON tblMaintainance (Facility_Id);
CREATE INDEX ixMaintainanceFrequency ON tblMaintainance (Frequency_Id);

CREATE TABLE tblMaintainanceLog (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER,
    maintainance_id INTEGER,
    maintained_by VARCHAR(50) COLLATE NOCASE CHECK (length(maintained_by) <= 50),
    date_maintained DATETIME,
    maintainance_report LONGTEXT COLLATE NOCASE,
    Recommendation VARCHAR(50) COLLATE NOCASE CHECK (length(Recommendation) <= 50)
);
CREATE INDEX ixLogActivity ON tblMaintainanceLog (facility_id, maintainance_id);

CREATE TABLE tblFrequency (
    Frequency_Id INTEGER PRIMARY KEY,
    Frequency_Name VARCHAR(50) COLLATE NOCASE CHECK (length(Frequency_Name) <= 50),
    Frequency_Type VARCHAR(50) COLLATE NOCASE CHECK (length(Frequency_Type) <= 50)
);
CREATE UNIQUE INDEX uxFrequencyName ON tblFrequency (Frequency_Name);

CREATE TABLE tblFreqDetail (
    freqdetail_id INTEGER PRIMARY KEY AUTOINCREMENT,
    frequency_id INTEGER,
    Detail LONGTEXT COLLATE NOCASE,
    start_date DATETIME,
    nextdue_date DATETIME
);
CREATE INDEX ixFreqDetailFrequency ON tblFreqDetail (frequency_id);
CREATE INDEX ixFreqDetailNextDue ON tblFreqDetail (nextdue_date);

CREATE TABLE tblComplaints (
    complaint_id INTEGER PRIMARY KEY AUTOINCREMENT,
    department_responsible INTEGER,
    complaint_by VARCHAR(50) COLLATE NOCASE CHECK (length(complaint_by) <= 50),
    complaint_date DATETIME,
    complaint LONGTEXT COLLATE NOCASE,
    Facility_Id INTEGER,
    Maintenance_Cost DOUBLE,
    Verified1 SMALLINT CHECK (Verified1 IN (0, 1)),
    Verified2 SMALLINT CHECK (Verified2 IN (0, 1)),
    Verified3 SMALLINT CHECK (Verified3 IN (0, 1))
);
CREATE INDEX ixComplaintFacility ON tblComplaints (Facility_Id);

CREATE TABLE tblStaff (
    First_Name VARCHAR(50) COLLATE NOCASE CHECK (length(First_Name) <= 50),
    Last_Name VARCHAR(50) COLLATE NOCASE CHECK (length(Last_Name) <= 50),
    Sex VARCHAR(6) COLLATE NOCASE CHECK (length(Sex) <= 6),
    Department INTEGER,
    Address VARCHAR(100) COLLATE NOCASE CHECK (length(Address) <= 100),
    Mobile_Phone VARCHAR(20) COLLATE NOCASE CHECK (length(Mobile_Phone) <= 20),
    EMail VARCHAR(100) COLLATE NOCASE CHECK (length(EMail) <= 100),
    Notes LONGTEXT COLLATE NOCASE,
    User_Name VARCHAR(50) COLLATE NOCASE CHECK (length(User_Name) <= 50),
    Password VARCHAR(255),
    Priviledges LONGTEXT COLLATE NOCASE,
    Staff_Id VARCHAR(50) COLLATE NOCASE PRIMARY KEY NOT NULL CHECK (length(Staff_Id) <= 50),
    Title VARCHAR(50) COLLATE NOCASE CHECK (length(Title) <= 50),
    Photograph BLOB
);
CREATE UNIQUE INDEX uxStaffUserName ON tblStaff (User_Name);
CREATE INDEX ixStaffDepartment ON tblStaff (Department);

CREATE TABLE tblTitle (
    Title VARCHAR(50) COLLATE NOCASE PRIMARY KEY NOT NULL CHECK (length(Title) <= 50)
);

CREATE TABLE tblSMSSetting (
    username VARCHAR(255) COLLATE NOCASE,
    password VARCHAR(255),
    sender VARCHAR(50) COLLATE NOCASE CHECK (length(sender) <= 50),
    AlertUsers VARCHAR(1) CHECK (AlertUsers IN ('0', '1'))
);

-- Stored queries. Where a window fills a grid from one, the first column is the key it
-- reads back; the columns the windows read by position come first, in order.

CREATE VIEW QryFacility AS
SELECT f.Facility_Id, f.Facility_Description, l.Location, c.Category,
       f.last_maintainance_date AS Last_Maintainance_Date, f.Location_Id, f.Category_Id
FROM tblFacility f
LEFT JOIN tblLocation l ON l.Location_Id = f.Location_Id
LEFT JOIN tblCategory c ON c.Category_Id = f.Category_Id;

CREATE VIEW qryMaint AS
SELECT m.Maintainance_Id, m.Facility_Id, f.Facility_Description, m."Check", m.Causes,
       m.Maintainance_Instruction, m.Assigned_Staff, q.Frequency_Name, q.Frequency_Type,
       d.Department, m.Percentage, m.last_maintainance_date AS Last_Maintainance_Date,
       m.current_life_span_utilised, m.maintainance_count AS Maintainance_Count,
       m.Frequency_Id, m.Operator_Id
FROM tblMaintainance m
LEFT JOIN tblFacility f ON f.Facility_Id = m.Facility_Id
LEFT JOIN tblFrequency q ON q.Frequency_Id = m.Frequency_Id
LEFT JOIN tblDepartment d ON d.Department_Id = m.Operator_Id;

-- Exactly five columns that are not Memo, in this order; the rest are Memo.
CREATE VIEW qryMaintFreqDetail AS
SELECT m.Maintainance_Id AS maintainance_id, m.Facility_Id AS facility_id,
       f.Facility_Description AS facility_description, r.nextdue_date,
       m.Assigned_Staff AS assigned_staff, m."Check" AS "check", r.Detail AS detail
FROM tblMaintainance m
JOIN tblFreqDetail r ON r.frequency_id = m.Frequency_Id
LEFT JOIN tblFacility f ON f.Facility_Id = m.Facility_Id;

CREATE VIEW qryMLog AS
SELECT g.facility_id, g.maintainance_id, g.maintained_by, g.date_maintained, m."Check" AS "check",
       g.maintainance_report, g.Recommendation, f.Facility_Description, g.id
FROM tblMaintainanceLog g
LEFT JOIN tblMaintainance m ON m.Maintainance_Id = g.maintainance_id
LEFT JOIN tblFacility f ON f.Facility_Id = g.facility_id;

CREATE VIEW qryComplaints AS
SELECT c.complaint_id, d.Department AS department, c.complaint_by, c.complaint_date, c.complaint,
       f.Facility_Description, c.Maintenance_Cost, c.Verified1, c.Verified2, c.Verified3,
       c.department_responsible, c.Facility_Id
FROM tblComplaints c
LEFT JOIN tblDepartment d ON d.Department_Id = c.department_responsible
LEFT JOIN tblFacility f ON f.Facility_Id = c.Facility_Id;

CREATE VIEW qryStaff AS
SELECT s.Staff_Id, s.First_Name, s.Last_Name, s.Sex, s.Department, s.Address, s.Mobile_Phone,
       s.EMail, s.Notes, s.User_Name, s.Password, s.Priviledges, s.Title, s.Photograph,
       s.Department AS department_id
FROM tblStaff s;

-- The built-in user. Its password hash is set by the creation tool.
INSERT INTO tblStaff (Staff_Id, User_Name, Password, Priviledges)
VALUES ('ROOTUSER', 'root', '', '');
