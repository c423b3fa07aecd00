/*
 * Wraps QMimeData for both ends of a drag. A source fills an OfferedMimeData through SetData, with
 * values or bare promises, and takeMimeData passes it to the drag; a target reads through
 * GetFormat, GetData and Files. Reading a promised format reaches retrieveData, which calls the
 * demand handler, and the handler is expected to store the value with SetData before the read goes
 * on. Ownership decides what may change: everything before the handover, only promised formats
 * after it, nothing in received data.
 */
#include "activex/data_object.h"

#include <QImage>
#include <QMimeData>
#include <QSet>
#include <QUrl>

#include "activex/errors.h"
#include "activex/value.h"
#include "runtime/error.h"

namespace ax {
namespace {

const QString kTextMime = QStringLiteral("text/plain");
const QString kImageMime = QStringLiteral("application/x-qt-image");
const QString kFilesMime = QStringLiteral("text/uri-list");

QString mimeOf(int format) {
    switch (format) {
        case vbCFText:
            return kTextMime;
        case vbCFBitmap:
            return kImageMime;
        case vbCFFiles:
            return kFilesMime;
        default:
            return {};
    }
}

// Returns 0 for other types, which is never in the promised set because SetData rejects formats
// without a MIME type.
int formatOf(const QString& mime) {
    if (mime == kTextMime) return vbCFText;
    if (mime == kImageMime) return vbCFBitmap;
    if (mime == kFilesMime) return vbCFFiles;
    return 0;
}

}  // namespace

// A drag source's data: promised formats are listed like stored ones, and the first request
// for one asks the source for its value.
class OfferedMimeData final : public QMimeData {
  public:
    // QMimeData::hasFormat consults this list, so GetFormat is true for a promise before its value
    // exists.
    QStringList formats() const override {
        QStringList all = QMimeData::formats();
        for (int format : promised_)
            if (!all.contains(mimeOf(format))) all.append(mimeOf(format));
        return all;
    }

    void promise(int format) { promised_.insert(format); }
    void fulfil(int format) { promised_.remove(format); }
    bool isPromised(int format) const { return promised_.contains(format); }
    // Forgetting the asked formats as well lets a format promised again be requested again.
    void clearAll() {
        clear();
        promised_.clear();
        asked_.clear();
    }
    void setDemandHandler(std::function<void(int)> handler) { onDemand_ = std::move(handler); }

  protected:
    QVariant retrieveData(const QString& mime, QMetaType type) const override {
        const int format = formatOf(mime);
        if (promised_.contains(format) && onDemand_ && !asked_.contains(format)) {
            // Recorded before the call, so a handler that reads the same format does not call
            // itself again. If it stores nothing, the base class below finds no value and later
            // reads do not ask again.
            asked_.insert(format);
            onDemand_(format);
        }
        return QMimeData::retrieveData(mime, type);
    }

  private:
    QSet<int> promised_;
    mutable QSet<int> asked_;  // a source is asked once per format
    std::function<void(int)> onDemand_;
};

// offered_ stays null, so SetData and Clear raise error 672.
DataObject::DataObject(const QMimeData* received) : read_(received) {}

namespace {

// The source's data for a change; error 672 once it is gone. Read once: each read of a
// QPointer may find the object deleted.
OfferedMimeData& present(const QPointer<OfferedMimeData>& offered) {
    OfferedMimeData* const data = offered.data();
    if (!data) err::raise(err::DataObjectFormatsFixed);
    return *data;
}

}  // namespace

// Both pointers name the same object, so the source can read back what it stored.
DataObject::DataObject() : offered_(new OfferedMimeData), owned_(true) {
    read_ = offered_.data();
}

DataObject::~DataObject() {
    if (owned_)
        delete offered_.data();
    else if (OfferedMimeData* const offered = offered_.data())
        offered->setDemandHandler({});  // the drag may keep the data a little longer
}

bool DataObject::GetFormat(int format) const {
    const QString mime = mimeOf(format);
    return read_ && !mime.isEmpty() && read_->hasFormat(mime);
}

// May run the demand handler. An unfulfilled promise reads as empty text or an empty file list,
// but as error 461 for a bitmap.
QVariant DataObject::GetData(int format) const {
    if (!GetFormat(format)) err::raise(err::FormatDoesNotMatch);
    switch (format) {
        case vbCFText:
            return read_->text();
        case vbCFBitmap: {
            const QImage image = qvariant_cast<QImage>(read_->imageData());
            if (image.isNull()) err::raise(err::FormatDoesNotMatch);
            return QVariant::fromValue(gdi::Picture::fromImage(image));
        }
        default:
            return Files();
    }
}

QStringList DataObject::Files() const {
    QStringList paths;
    if (!GetFormat(vbCFFiles)) return paths;
    for (const QUrl& url : read_->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    // URLs that are not local files are left out, so the list can be empty although
    // GetFormat(vbCFFiles) is true.
    return paths;
}

bool DataObject::promised(int format) const {
    const OfferedMimeData* const offered = offered_.data();
    return offered && offered->isPromised(format);
}

// After takeMimeData a promised format can be given its value once: storing it ends the promise,
// and the next SetData for that format raises error 672.
void DataObject::requireWritable(int format) const {
    if (!offered_ || (!owned_ && !promised(format))) err::raise(err::DataObjectFormatsFixed);
}

void DataObject::SetData(const QVariant& value, const QVariant& format) {
    if (!value.isValid() && !format.isValid()) rt::raise(rt::err::InvalidProcedureCall);
    // An explicit format wins over the value's kind. Without one, a QStringList is stored as
    // vbCFFiles (15) and a number as vbCFText (1).
    int kind = vbCFText;
    if (format.isValid())
        kind = toLong(format);
    else if (isPicture(value))
        kind = vbCFBitmap;
    else if (value.typeId() == QMetaType::QStringList)
        kind = vbCFFiles;
    if (mimeOf(kind).isEmpty()) err::raise(err::FormatDoesNotMatch);
    requireWritable(kind);
    OfferedMimeData& offered = present(offered_);

    // A format alone is a promise; its value comes later through the demand handler.
    if (!value.isValid()) {
        offered.promise(kind);
        return;
    }
    switch (kind) {
        case vbCFText:
            offered.setText(toText(value));
            break;
        case vbCFBitmap: {
            const gdi::Picture picture = toPicture(value);
            if (picture.isNull()) rt::raise(rt::err::InvalidPropertyValue);
            offered.setImageData(picture.image());
            break;
        }
        default: {
            QList<QUrl> urls;
            for (const QString& path : value.toStringList())
                urls.append(QUrl::fromLocalFile(path));
            offered.setUrls(urls);
            break;
        }
    }
    // Reached only once the value is stored: a null picture raises above and leaves the promise
    // standing.
    offered.fulfil(kind);
}

void DataObject::Clear() {
    if (!owned_) err::raise(err::DataObjectFormatsFixed);
    present(offered_).clearAll();
}

// Gives up ownership but keeps the pointer, so that the demand handler can still store promised
// values. Null for received data.
QMimeData* DataObject::takeMimeData() {
    owned_ = false;
    return offered_.data();
}

void DataObject::setDemandHandler(std::function<void(int format)> handler) {
    if (OfferedMimeData* const offered = offered_.data())
        offered->setDemandHandler(std::move(handler));
}

}  // namespace ax
