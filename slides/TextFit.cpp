/*
 * Measures by how many pixels each text of a slide exceeds its room, with 0 for one that fits.
 * Texts of standard controls are measured from outside: widgetTexts walks the widget tree, and
 * WidgetTexts asks each control's style how much room the text has. Texts that are painted by hand
 * or by an item delegate report themselves through noteText while they are painted. Those reports
 * reach a list only while a TextRecording lives, so the painting must happen within its lifetime,
 * and after recordListItems has replaced the plain delegates.
 */
#include "TextFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionProgressBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <typeinfo>

namespace {

// Borrowed from the living TextRecording and null otherwise, so the list must outlive the
// recording.
QList<ShownText> *recording = nullptr;

// How many pixels of `widget` the widgets it stands in cut off, up to `root`, across or down. A
// window of its own, such as a menu, stands in none.
int cutByContainers(const QWidget *widget, const QWidget *root)
{
    if (widget->isWindow())
        return 0;
    QRect inSight = widget->rect();
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        // The negated position is the parent's origin as the widget sees it. A widget 100 pixels
        // wide at x = 350 of a parent 400 wide keeps its columns 0 to 49, so 50 pixels are cut
        // off.
        inSight &= QRect(-widget->mapTo(parent, QPoint(0, 0)), parent->size());
        // The check follows the intersection, so that the root's own edges cut too.
        if (parent == root)
            break;
    }
    if (inSight.isEmpty())
        return std::max(widget->width(), widget->height());
    // The worse of the two directions, not their sum.
    return std::max(widget->width() - inSight.width(), widget->height() - inSight.height());
}

int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// A label's text: within its contents' width on one line, within its height when it wraps.
int labelExcess(const QLabel *label)
{
    // The frame is already outside contentsRect, but QLabel's margin is not, so it comes off here.
    // With neither, a text of 70 pixels in a label of 64 gives 6.
    const QRect room = label->contentsRect().adjusted(
        label->margin(), label->margin(), -label->margin(), -label->margin());
    // Wrapped text can only run out of height. heightForWidth takes the label's full width because
    // it allows for the frame and margin itself.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) - label->height();
    return textWidth(label, label->text()) - room.width();
}

int pushButtonExcess(const QPushButton *button)
{
    // The option is filled from public getters because the widgets' own initStyleOption is
    // protected. The functions below do the same for their controls.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // A style may set room aside for the frame of a default button, which narrows the contents.
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QRect room
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // An icon takes its width and a gap of 4 pixels from the text: 20 pixels for an icon of 16.
    const int icon = option.icon.isNull() ? 0 : option.iconSize.width() + 4;
    return icon + textWidth(button, option.text) - room.width();
}

// The label of a check box or radio button, right of its mark.
int markedButtonExcess(const QAbstractButton *button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // `contents` must be the element that matches the button's type, as the style reserves the
    // width of the mark by it.
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return textWidth(button, option.text) - room.width();
}

// A line edit lays its text out 2 pixels inside its contents, and scrolls it when it is wider.
int lineEditExcess(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    // Without a frame the width must be 0, or the style would take a frame off the contents that
    // is not drawn.
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    constexpr int horizontalMargin = 2;
    // The margin counts on both sides: contents of 266 pixels leave 262 for the text.
    return textWidth(edit, edit->displayText()) - (contents.width() - 2 * horizontalMargin);
}

// A combo box draws its current text a pixel inside its edit field, right of the icon.
int comboBoxExcess(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    // A combo box with no current item has index -1, which yields a null icon and so takes no icon
    // room below.
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    // An edit field of 250 pixels with an icon of 16 leaves 250 - 2 - 20 = 228 for the text.
    return icon + textWidth(combo, option.currentText) - (field.width() - 2);
}

// Where the style puts the title, in the box's coordinates. It serves both the measurement and the
// place that is noted.
QRect groupBoxLabel(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

int groupBoxExcess(const QGroupBox *box)
{
    // QRect::right() is the last column inside, hence the + 1. A title at x = 8 and 100 wide ends
    // at 108, which is 8 too many for a box of 100.
    return groupBoxLabel(box).right() + 1 - box->width();
}

int progressBarExcess(const QProgressBar *bar)
{
    QStyleOptionProgressBar option;
    option.initFrom(bar);
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.progress = bar->value();
    option.text = bar->text();
    // Fixed to true because WidgetTexts::add asks only about bars whose text is visible.
    option.textVisible = true;
    option.textAlignment = bar->alignment();
    const QRect room = bar->style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar);
    return textWidth(bar, option.text) - room.width();
}

// A menu is as wide as its widest item needs, less when it is given a fixed width. What one item
// needs is the width of a menu of the same items in which only that one has its text.
int menuItemExcess(const QMenu *menu, const QAction *item)
{
    // The probe is only measured, never shown. It takes over the font but not a fixed width, so
    // its size hint tells what the item would like to have.
    QMenu probe;
    probe.setFont(menu->font());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            probe.addSeparator();
            continue;
        }
        // The other items lose their text but keep icon, check mark and shortcut, since the menu's
        // columns for these are shared and add to the width around this item too.
        const QString text = action == item ? action->text() : QString();
        QAction *copy;
        if (action->menu()) {
            // A real submenu makes the style allow for the arrow. Its title becomes the item's
            // text, and the probe, as its parent, deletes it.
            auto *submenu = new QMenu(&probe);
            submenu->setTitle(text);
            copy = probe.addMenu(submenu);
        } else {
            copy = probe.addAction(text);
        }
        copy->setIcon(action->icon());
        copy->setCheckable(action->isCheckable());
        copy->setChecked(action->isChecked());
        copy->setShortcut(action->shortcut());
        copy->setShortcutVisibleInContextMenu(action->isShortcutVisibleInContextMenu());
        copy->setFont(action->font());
        copy->setVisible(action->isVisible());
        // A style may draw the default item in bold, which is wider.
        if (action == menu->defaultAction())
            probe.setDefaultAction(copy);
    }
    // An item that needs 210 pixels in a menu fixed at 200 gives 10.
    return probe.sizeHint().width() - menu->width();
}

// A menu bar title needs what the style makes of its text, and must lie within the bar.
int menuTitleExcess(const QMenuBar *bar, QAction *title)
{
    QStyleOptionMenuItem option;
    option.initFrom(bar);
    option.text = title->text();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    // TextShowMnemonic leaves the ampersand of a mnemonic out of the measured size.
    const QSize needed = bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option,
        bar->fontMetrics().size(Qt::TextShowMnemonic, option.text), nullptr);
    const QRect place = bar->actionGeometry(title);
    // The bar gives no usable place to a title it has no room for, so such a title must count as
    // too wide. A null place has right() of -1, which makes the second term -400 in a bar of 400,
    // and the whole needed width is returned.
    if (place.isEmpty() || !bar->rect().contains(place))
        return std::max(needed.width(), place.right() + 1 - bar->width());
    return needed.width() - place.width();
}

// Gathers the texts of one widget tree and of its menus. Places are in the coordinates of the
// root, which must be an ancestor of each widget passed to add, as mapTo requires it.
class WidgetTexts
{
public:
    explicit WidgetTexts(const QWidget *root)
        : m_root(root)
    { }

    void add(const QWidget *widget)
    {
        // The property keeps a widget out of the list altogether, so neither its text nor its
        // being cut off is reported.
        if (widget->property(textFitNoted).toBool())
            return;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // A label that shows a picture has an empty text and gets no entry.
            if (!label->text().isEmpty())
                note(widget, QStringLiteral("label"), label->text(), labelExcess(label));
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            note(widget, QStringLiteral("button"), button->text(), pushButtonExcess(button));
        } else if (const auto *check = qobject_cast<const QCheckBox *>(widget)) {
            note(widget, QStringLiteral("check box"), check->text(),
                markedButtonExcess(check, QStyle::SE_CheckBoxContents));
        } else if (const auto *radio = qobject_cast<const QRadioButton *>(widget)) {
            note(widget, QStringLiteral("radio button"), radio->text(),
                markedButtonExcess(radio, QStyle::SE_RadioButtonContents));
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            if (!edit->displayText().isEmpty())
                note(widget, QStringLiteral("field"), edit->displayText(), lineEditExcess(edit));
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            note(widget, QStringLiteral("combo box"), combo->currentText(), comboBoxExcess(combo));
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            // The title's own rectangle is passed, as the default place would be the whole box.
            note(widget, QStringLiteral("group box"), box->title(), groupBoxExcess(box),
                groupBoxLabel(box));
        } else if (const auto *progress = qobject_cast<const QProgressBar *>(widget)) {
            if (progress->isTextVisible())
                note(widget, QStringLiteral("progress bar"), progress->text(),
                    progressBarExcess(progress));
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (QAction *title : bar->actions())
                note(widget, QStringLiteral("menu title"), title->text(),
                    menuTitleExcess(bar, title), bar->actionGeometry(title));
        } else if (const auto *tools = qobject_cast<const QToolBar *>(widget)) {
            addToolBar(tools);
        }
    }

    // A menu is a window of its own and cannot be mapped to the root, so the caller says where its
    // top left corner lies. Each item is measured with a probe of the whole menu.
    void addMenu(const QMenu *menu, const QPoint &origin)
    {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                texts.append({ QStringLiteral("menu item"), action->text(),
                    std::max(0, menuItemExcess(menu, action)),
                    menu->actionGeometry(action).translated(origin) });
        }
    }

    QList<ShownText> texts;

private:
    // A tool bar hides what does not fit it. Only the labels of tool buttons that show one are
    // texts of the slide; the widgets on the bar are checked as widgets.
    void addToolBar(const QToolBar *tools)
    {
        for (QAction *action : tools->actions()) {
            const QWidget *shown = tools->widgetForAction(action);
            if (action->isSeparator() || !shown)
                continue;
            // isVisibleTo asks about the bar's contents alone, so the answer holds even when the
            // window itself is not shown.
            const bool inSight
                = shown->isVisibleTo(tools) && tools->rect().contains(shown->geometry());
            const auto *button = qobject_cast<const QToolButton *>(shown);
            // A labelled button is noted whether it fits or not, other items only when they are
            // out of sight. A hidden one counts with the full width it asks for.
            if (button && button->toolButtonStyle() != Qt::ToolButtonIconOnly)
                note(shown, QStringLiteral("tool button"), action->text(),
                    inSight ? 0 : shown->sizeHint().width());
            else if (!inSight)
                note(shown, QStringLiteral("tool bar item"), action->text(),
                    shown->sizeHint().width());
        }
    }

    void note(const QWidget *widget, const QString &control, const QString &text, int excess,
        QRect place = {})
    {
        // A null place, such as that of a menu title the bar hides, stands for the whole widget.
        if (place.isNull())
            place = widget->rect();
        // The larger of overflow and cut counts, and spare room becomes 0: an excess of -12 with 5
        // pixels cut off gives 5.
        texts.append({ control, text, std::max({ 0, excess, cutByContainers(widget, m_root) }),
            place.translated(widget->mapTo(m_root, QPoint(0, 0))) });
    }

    const QWidget *m_root;
};

} // namespace

TextRecording::TextRecording(QList<ShownText> &texts)
{
    recording = &texts;
}

TextRecording::~TextRecording()
{
    // Cleared, not set back to an earlier list, so recordings must not be nested.
    recording = nullptr;
}

// Callers may pass a negative excess: a paragraph that needs 3 of its 4 lines passes -18, which is
// kept as 0. Nothing is merged, so painting twice within one recording adds the text twice.
void noteText(const QString &control, const QString &text, int excess, const QRect &place)
{
    if (recording)
        recording->append({ control, text, std::max(0, excess), place });
}

QRect onSlide(const QPainter &painter, const QRect &rect)
{
    // A painter that paints a widget into the slide's picture is redirected there, and names
    // the widget as its device.
    const QRect mapped = painter.transform().mapRect(rect);
    // QPaintDevice is not a QObject, so qobject_cast cannot be used. On a device that is no widget
    // the place is unknown and a null rectangle is returned.
    const auto *widget = dynamic_cast<const QWidget *>(painter.device());
    return widget ? mapped.translated(widget->mapTo(widget->window(), QPoint(0, 0))) : QRect();
}

// Measures with the painter's current font, so the font must be set before the call. The margin
// counts on both sides: 100 pixels of text with a margin of 2 in a rectangle of 102 give 2.
void drawText(QPainter &painter, const QRect &rect, int flags, const QString &text,
    const QString &control, int margin)
{
    painter.drawText(rect, flags, text);
    noteText(control, text,
        painter.fontMetrics().horizontalAdvance(text) + 2 * margin - rect.width(),
        onSlide(painter, rect));
}

void drawText(
    QPainter &painter, const QPoint &origin, int room, const QString &text, const QString &control)
{
    painter.drawText(origin, text);
    const QFontMetrics metrics = painter.fontMetrics();
    // `origin` is on the baseline, so the place begins an ascent higher: y = 40 with an ascent of
    // 12 gives a top of 28. `room` limits the measurement only, not the drawing.
    noteText(control, text, metrics.horizontalAdvance(text) - room,
        onSlide(painter, QRect(origin.x(), origin.y() - metrics.ascent(), room, metrics.height())));
}

// The two popup lists run in parallel. A missing origin counts as (0, 0), and popups other than
// menus are passed over. The root's own text is not listed, as findChildren returns only its
// descendants.
QList<ShownText> widgetTexts(
    const QWidget *root, const QList<QWidget *> &popups, const QList<QPoint> &popupOrigins)
{
    WidgetTexts texts(root);
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(root))
            texts.add(widget);
    }
    for (qsizetype i = 0; i < popups.size(); ++i) {
        if (const auto *menu = qobject_cast<const QMenu *>(popups[i]))
            texts.addMenu(menu, popupOrigins.value(i));
    }
    return texts.texts;
}

void recordListItems(QWidget *root)
{
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        QAbstractItemDelegate *delegate = view->itemDelegate();
        // The exact type is compared so that delegates derived from QStyledItemDelegate keep their
        // own painting. A RecordingItemDelegate does not match either, which makes a second call
        // harmless.
        if (view->isVisibleTo(root) && typeid(*delegate) == typeid(QStyledItemDelegate))
            view->setItemDelegate(new RecordingItemDelegate(view));
    }
}

void RecordingItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A copy is filled for measuring, while the base class gets the untouched option below and
    // fills its own.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (item.features & QStyleOptionViewItem::HasDisplay) {
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        // The style lays the text out this far inside its place.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // The room follows the rectangle the caller passes: FolderDelegate moves its left edge by
        // 4 + 14 * 3 = 46 pixels at depth 3, so deeper folders have less room.
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        // item.text is still the whole text here, as the style shortens it with an ellipsis only
        // when drawing.
        noteText(QStringLiteral("list item"), item.text,
            item.fontMetrics.horizontalAdvance(item.text) + 2 * margin - room.width(),
            onSlide(*painter, room));
    }
    QStyledItemDelegate::paint(painter, option, index);
}
