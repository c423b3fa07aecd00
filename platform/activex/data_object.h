#pragma once
// The data object of OLE drag and drop: the data a drag offers in one or more clipboard
// formats (text, bitmap, file list), over Qt's QMimeData.
//
// A drag source fills it while the drag starts: SetData with a value stores the value, SetData
// with only a format promises that format, whose value the source supplies when a target first
// asks for it (the source's OLESetData). A drop target reads it: GetFormat, GetData, Files. Its
// format list is fixed outside the start of a drag (error 672); asking for a format it does
// not hold is error 461.

#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace ax {

enum ClipboardConstants : int {
    vbCFText = 1,
    vbCFBitmap = 2,
    vbCFFiles = 15,
};

class OfferedMimeData;

class DataObject {
  public:
    // The data a drop brings, read only; a null pointer reads as no data.
    explicit DataObject(const QMimeData* received);
    // An empty data object that a drag source fills; takeMimeData hands it to the drag.
    DataObject();
    ~DataObject();
    DataObject(const DataObject&) = delete;
    DataObject& operator=(const DataObject&) = delete;

    // The value in a format: text (QString), bitmap (gdi::Picture), files (QStringList of
    // paths). Error 461 for a format the data does not hold.
    QVariant GetData(int format) const;
    bool GetFormat(int format) const;
    // A value without a format takes the format of its kind (a picture is a bitmap, a list of
    // texts a file list, anything else text); a format without a value is promised.
    void SetData(const QVariant& value = {}, const QVariant& format = {});
    void Clear();
    // The paths of the dropped files, empty when the data holds none.
    QStringList Files() const;

    // ---- The platform's side of a drag.
    const QMimeData* mimeData() const { return read_; }
    // The data for the drag to carry and own. From then on the format list is fixed: only
    // promised formats may get their value (while demand handling runs).
    QMimeData* takeMimeData();
    // Called with the format when a target first asks for a promised format.
    void setDemandHandler(std::function<void(int format)> handler);

  private:
    bool promised(int format) const;
    void requireWritable(int format) const;

    QPointer<const QMimeData> read_;
    QPointer<OfferedMimeData> offered_;  // the source's data, null for received data
    bool owned_ = false;                 // offered_ not yet handed to a drag
};

}  // namespace ax
