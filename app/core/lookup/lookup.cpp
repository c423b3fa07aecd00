#include "core/lookup/lookup.h"

#include <QPainter>

#include "activex/extender.h"
#include "activex/image.h"
#include "activex/keys.h"
#include "activex/text_box.h"
#include "activex/timer.h"
#include "core/data/view_fillers.h"
#include "core/lookup/quick_edit_window.h"
#include "core/lookup/quick_search_window.h"
#include "core/records/mod_functions.h"
#include "core/sql_text.h"
#include "forms/data_grid.h"
#include "forms/flex_grid.h"
#include "forms/form_registry.h"
#include "gdi/picture.h"
#include "runtime/convert.h"
#include "runtime/units.h"

namespace modFunctioins {
namespace {

constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kQuote = 222;
constexpr int32_t kModalWindowShowing = 401;

template <class W>
W* window(const char* name) {
    core::registerLookupWindows();
    return static_cast<W*>(forms::Forms::get(QLatin1String(name)));
}

core::QuickSearchWindow* quickSearch() {
    return window<core::QuickSearchWindow>("frmQuickSearch");
}

core::QuickSearchWindow* loadedQuickSearch() {
    return static_cast<core::QuickSearchWindow*>(
        forms::Forms::loaded(QStringLiteral("frmQuickSearch")));
}

bool quickSearchShowing() {
    const core::QuickSearchWindow* list = loadedQuickSearch();
    return list && list->isVisible();
}

void unloadQuickSearch() {
    if (core::QuickSearchWindow* list = loadedQuickSearch()) list->Unload();
}

// Shows the pop-up modeless beside its owner, or modally when a modal window is showing.
void showOwned(forms::Form* popup, forms::Form* owner) {
    try {
        popup->Show(forms::vbModeless, owner);
    } catch (const rt::RuntimeError& error) {
        if (error.number() != kModalWindowShowing) throw;
        popup->Show(forms::vbModal, owner);
    }
}

// Puts a pop-up just under the control it helps with, measured from where that control lies
// on the screen (inside frames and tabs alike), moved by the caller's offsets (twips).
void placeUnder(forms::Form* popup, const QWidget* anchor, double topOffset, double leftOffset) {
    const QPoint bottomLeft = anchor->mapToGlobal(QPoint(0, anchor->height()));
    popup->Move(rt::PixelsToTwipsX(bottomLeft.x()) + leftOffset,
                rt::PixelsToTwipsY(bottomLeft.y()) + topOffset);
}

// The text up to its first "where"; all of it when it has none or begins with it.
QString beforeWhere(const QString& query) {
    const qsizetype at = query.indexOf(QStringLiteral("where"));
    return at > 0 ? query.left(at) : query;
}

// By position: the first column goes to the target, the second to the second target (the
// look-up queries select the id, then the name); row 0 is the heading.
void pickFirstRow() {
    core::QuickSearchWindow* list = loadedQuickSearch();
    const LookupPick& pick = list->pick;
    if (pick.LookupTarget) pick.LookupTarget->setText(list->mshfgObject->TextMatrix(1, 0));
    if (list->mshfgObject->Cols() > 1 && pick.LookupFillSecond && pick.LookupSecondTarget)
        pick.LookupSecondTarget->setText(list->mshfgObject->TextMatrix(1, 1));
    list->Unload();
}

}  // namespace

void ShowLookup(forms::Form* owner, ax::TextBox* typingBox, QString& queryHead,
                const QString& orderField, float topOffset, float leftOffset, int& keyCode,
                bool showAll, ax::TextBox* target, QString& suffix, bool fillSecond,
                bool widenSecondColumn, bool widenFirstColumn) {
    try {
        // The list that is loaded now, or the one loaded below, picks into these boxes.
        const auto aim = [&](core::QuickSearchWindow* list) {
            list->pick.LookupTarget = target ? target : typingBox;
            list->pick.LookupSecondTarget = target ? typingBox : nullptr;
            list->pick.LookupFillSecond = fillSecond;
        };
        if (core::QuickSearchWindow* list = loadedQuickSearch()) aim(list);
        switch (keyCode) {
            case ax::VK_RETURN:
                if (quickSearchShowing()) pickFirstRow();
                return;
            case kQuote:
                keyCode = 0;
                return;
            case ax::VK_ESCAPE:
                unloadQuickSearch();
                return;
            case kDown:
            case kUp:
                if (quickSearchShowing()) loadedQuickSearch()->mshfgObject->SetFocus();
                return;
            default:
                break;
        }
        if (suffix.isEmpty()) suffix = QStringLiteral("%");
        suffix = rt::Trim(suffix);
        // The typed text goes in quoted: the head ends in the opening quote already.
        queryHead += core::SqlQuote(typingBox->Text() + suffix).mid(1) + QStringLiteral(" ");
        if (!rt::Trim(orderField).isEmpty()) queryHead += QStringLiteral(" order by ") + orderField;
        if (showAll) queryHead = beforeWhere(queryHead);
        if (rt::Trim(typingBox->Text()).isEmpty()) {
            unloadQuickSearch();
            return;
        }
        core::QuickSearchWindow* list = quickSearch();
        aim(list);
        bool empty = true;
        modDB::FillFlexGrid(queryHead, list->mshfgObject, nullptr, &empty);
        if (empty) {
            list->Unload();
            return;
        }
        placeUnder(list, typingBox, topOffset, leftOffset);
        list->pick.LookupQuery = beforeWhere(queryHead);
        forms::FlexGrid* grid = list->mshfgObject;
        if (widenSecondColumn && grid->Cols() > 1) grid->setColWidth(1, grid->Width());
        if (widenFirstColumn) grid->setColWidth(0, grid->Width());
        const QPointer<ax::TextBox> box2(typingBox);
        showOwned(list, owner);
        if (!box2) return;
        typingBox->SetFocus();
        typingBox->setSelStart(int(typingBox->Text().size()));
    } catch (const rt::RuntimeError&) {
        // The look-up is a help only: the box goes on as typed.
    }
}

void ShowQuickEdit(forms::Form* owner, const QString& query, QWidget* anchor, float topOffset,
                   float leftOffset) {
    try {
        modDB::OpenRecordset(query, HelperRecordset);
        core::QuickEditWindow* edit = window<core::QuickEditWindow>("frmQE");
        edit->dgObject->setDataSource(HelperRecordset);
        placeUnder(edit, anchor, topOffset, leftOffset);
        showOwned(edit, owner);
    } catch (const rt::RuntimeError&) {
    }
}

// A pop-up not loaded shows nothing to hide: it is not loaded for that.
void HideLookupForms() {
    try {
        for (const char* name : {"frmQE", "frmQuickSearch"})
            if (forms::Form* popup = forms::Forms::loaded(QLatin1String(name))) popup->Hide();
    } catch (const rt::RuntimeError&) {
    }
}

void ClearPicture(ax::Image* image) {
    try {
        if (image) image->setPicture(noPicture());
        HideLookupForms();
    } catch (const rt::RuntimeError&) {
    }
}

AlertBlink& startAlertBlink() {
    core::QuickSearchWindow* list = quickSearch();
    list->tmrAlert->setEnabled(true);
    return list->alertBlink;
}

const gdi::Picture& noPicture() {
    static const gdi::Picture picture = [] {
        QImage image(100, 63, QImage::Format_RGB32);
        image.fill(QColor(0xC8, 0xD2, 0xDC));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(38, 8, 24, 28));              // head
        painter.drawChord(QRectF(22, 38, 56, 50), 0, 180 * 16);  // shoulders
        painter.end();
        return gdi::Picture::fromImage(image);
    }();
    return picture;
}

}  // namespace modFunctioins

namespace core {

void registerLookupWindows() {
    if (!forms::isFormRegistered(QStringLiteral("frmQuickSearch")))
        forms::registerForm(QStringLiteral("frmQuickSearch"), [] { return new QuickSearchWindow; });
    if (!forms::isFormRegistered(QStringLiteral("frmQE")))
        forms::registerForm(QStringLiteral("frmQE"), [] { return new QuickEditWindow; });
}

}  // namespace core
