// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/end.h"
#include "platform/forms/events.h"
#include "platform/forms/label.h"
#include "platform/forms/menubar.h"
#include "platform/forms/timer.h"
#include "platform/forms/twips.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/termination.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Keeps the program's forms: each is a top-level window sized in twips, with a client area for its
// controls below an optional menu bar. A form joins the registry when it loads, before its
// Form_Load runs, and leaves it when it unloads or is destroyed. Showing loads the form first and
// shows nothing once the program is ending. showModal runs a nested event loop that hiding,
// unloading or destroying the form quits. Keys reach the form's KeyDown, KeyUp and KeyPress
// handlers before its controls see them, and pictures are read ahead on a helper thread and made
// into icons or label pixmaps when first needed.
std::vector<Form*>& registry()
{
    static std::vector<Form*> forms;
    return forms;
}

// A function-local static, so the hook starts empty; setFormShownHook replaces it, and setVisible
// calls it only when one is set.
FormShownHook& shownHook()
{
    static FormShownHook hook;
    return hook;
}

// A label that runs its handler on a left-button click: the press and the release both on the
// label, with the release inside its rectangle.
class ClickableLabel : public Label {
public:
    ClickableLabel(const QString& caption, std::function<void()> onClick)
        : Label(caption), onClick_(std::move(onClick))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The flag takes the last press's button, so a press of another button cancels a left
        // press in progress.
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release outside the rectangle, after the pointer was dragged off, clears the press
        // without a click.
        const bool click = pressed_ && event->button() == Qt::LeftButton
                           && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click)
            runHandler(onClick_);
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// A label that reports where any mouse button was released on it, in twips from its top left.
class MouseUpLabel : public Label {
public:
    MouseUpLabel(const QString& caption, std::function<void(int, int)> onMouseUp)
        : Label(caption), onMouseUp_(std::move(onMouseUp))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        // The position is in the label's own pixels, so (0, 0) is its top left corner, whichever
        // button was released.
        runHandler([this, at] { onMouseUp_(pixelsToTwips(at.x()), pixelsToTwips(at.y())); });
    }

private:
    std::function<void(int, int)> onMouseUp_;
};

// A label as the layouts draw it: text from the top left, wrapped.
QLabel* asLabel(QLabel* label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Removes every entry of the form. Both unload and the destructor call this, so loadedForms never
// holds a form that was destroyed while loaded.
void forget(Form* form)
{
    auto& forms = registry();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

// The controls the layout places: in the client area, in frames and in pictures that hold
// controls. Inner parts of Qt's own controls are placed by those controls.
void forEachPlacedControl(QWidget* parent, const std::function<void(QWidget*)>& f)
{
    // Direct children only, descending into group boxes and labels (frames and pictures). A child
    // that is a window, such as a dialog owned by this form, is skipped.
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        f(control);
        if (qobject_cast<QGroupBox*>(control) || qobject_cast<QLabel*>(control))
            forEachPlacedControl(control, f);
    }
}

QRect scaled(const QRect& r, double factor)
{
    // Each value is rounded on its own: (10, 10, 15, 15) by 1.5 gives (15, 15, 23, 23), since 22.5
    // rounds up.
    return {qRound(r.x() * factor), qRound(r.y() * factor), qRound(r.width() * factor), qRound(r.height() * factor)};
}

// The fonts a window and its controls were given, and its buttons' picture sizes. Every font is
// measured before any changes: a control's own font may have taken its size from the window's.
void scaleFontsAndIconSizes(QWidget& window, double factor)
{
    std::vector<std::pair<QWidget*, QFont>> fonts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.push_back(&window);
    for (QWidget* w : widgets) {
        // Widgets of a child window belong to that window and are left to it.
        if (w->window() != &window)
            continue;
        // Only fonts set explicitly; a widget that inherits its font follows its parent's new one.
        if (w->testAttribute(Qt::WA_SetFont)) {
            QFont font = w->font();
            font.setPointSizeF(font.pointSizeF() * factor);
            fonts.emplace_back(w, font);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setIconSize(button->iconSize() * factor);
    }
    for (auto& [w, font] : fonts)
        w->setFont(font);
}

} // namespace

// The window holds a client area where controls are placed; applySize below gives it a fixed pixel
// size from the twip fields.
Form::Form(const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window), client_(new QWidget(this))
{
    setObjectName(name);
    client_->setObjectName(name + QStringLiteral("_client"));
    // Closing only hides the form, so the object stays for a later show or unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(defaultLayoutFont());
    applySize();
}

Form::~Form()
{
    forget(this);
    // Ends a showModal waiting on this form, so its exec returns.
    if (modalLoop_)
        modalLoop_->quit();
}

void Form::load()
{
    // Loading twice does nothing. The form is in the registry before Form_Load runs, so the
    // handler can already find it by name.
    if (loaded_)
        return;
    loaded_ = true;
    registry().push_back(this);
    runHandler([this] { Form_Load(); });
}

void Form::setVisible(bool visible)
{
    // An unloaded form loads first; a Form_Load that unloads it leaves loaded_ false, and then
    // nothing shows.
    if (visible && !loaded_)
        load();
    // Nothing new comes on the screen once the program ends or a signal ends it.
    if (visible && (programEnded() || terminationRequested() || !loaded_))
        return;
    // The first show recounts the size, because applySize counts the menu bar's rows only once the
    // form has been shown.
    if (visible && !everShown_) {
        everShown_ = true;
        applySize();
    }
    // Centres only on the step from hidden to shown, so showing a visible form again does not move
    // it.
    if (visible && centeredWhenShown_ && !isVisible())
        centerOnScreen();
    QWidget::setVisible(visible);
    // After QWidget::setVisible, so the hook sees the form already visible.
    if (visible && shownHook())
        shownHook()(*this);
    // Hiding a modal form ends its loop, and showModal returns.
    if (!visible && modalLoop_)
        modalLoop_->quit();
}

void Form::showModal()
{
    load();
    unwindIfEnding();
    if (!loaded_ || closingBySystem())
        return;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The loop lives on this stack frame; the pointer is cleared after exec, so a later hide or
    // unload quits no loop that has ended.
    modalLoop_ = &loop;
    show();
    // When show was refused (the program ending), exec is never entered, so nothing waits for a
    // window that will not come.
    if (isVisible())
        loop.exec();
    modalLoop_ = nullptr;
    // Back to modeless, so a later plain show() does not block other windows.
    setWindowModality(Qt::NonModal);
    unwindIfEnding();
}

void Form::unload()
{
    runUnload(UnloadMode::Code);
}

// Returns true when the form was unloaded or was not loaded. A refusal from Form_QueryUnload
// counts only for modes other than Code, so unload() from code always unloads. unloading_ makes an
// unload called from within Form_Unload return at once.
bool Form::runUnload(UnloadMode mode)
{
    if (!loaded_ || unloading_)
        return true;
    bool refused = false;
    runHandler([&] { refused = Form_QueryUnload(mode); }, Entry::Unload);
    if (refused && mode != UnloadMode::Code)
        return false;
    unloading_ = true;
    runHandler([this] { Form_Unload(); }, Entry::Unload);
    unloading_ = false;
    loaded_ = false;
    forget(this);
    // QWidget::setVisible directly, past Form::setVisible, which would load the form again and
    // call the shown hook.
    QWidget::setVisible(false);
    if (modalLoop_)
        modalLoop_->quit();
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    // A close from the window system is the user's; only the program's own code may force one.
    if (!loaded_ || runUnload(UnloadMode::ControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::setGeometryTwips(int left, int top, int width, int height)
{
    widthTwips_ = width;
    heightTwips_ = height;
    applySize();
    moveTwips(left, top);
}

void Form::setClientSizeTwips(int width, int height)
{
    // The inverse of scaleWidthTwips and scaleHeightTwips: borders on both sides, the caption, the
    // bottom border, and the menu bar's height while any of its entries is visible.
    widthTwips_ = width + 2 * kBorderTwips;
    heightTwips_ = height + kCaptionTwips + kBorderTwips + (menuBarVisible() ? kMenuBarTwips : 0);
    applySize();
}

void Form::setWidthTwips(int width)
{
    widthTwips_ = width;
    applySize();
}

void Form::setHeightTwips(int height)
{
    heightTwips_ = height;
    applySize();
}

// Left and top count from the layout screen's corner, which the 640 x 480 mode centres.
void Form::moveTwips(int left, int top)
{
    // Kept so followLayoutScale can place the form again at the same twips once the scale changes.
    placeTwips_ = QPoint(left, top);
    move(services().display->layoutScreen().topLeft() + QPoint(twipsToPixels(left), twipsToPixels(top)));
}

int Form::leftTwips() const
{
    // Read back from the pixel position, so it can differ from the value given to moveTwips by the
    // rounding of one pixel.
    return pixelsToTwips(x() - services().display->layoutScreen().left());
}

int Form::topTwips() const
{
    return pixelsToTwips(y() - services().display->layoutScreen().top());
}

int Form::scaleWidthTwips() const
{
    return widthTwips_ - 2 * kBorderTwips;
}

int Form::scaleHeightTwips() const
{
    return heightTwips_ - kCaptionTwips - kBorderTwips - (menuBarVisible() ? kMenuBarTwips : 0);
}

void Form::applySize()
{
    const int width = twipsToPixels(scaleWidthTwips());
    const int height = twipsToPixels(scaleHeightTwips());
    const bool menu = menuBarVisible();
    // Before the first show the bar takes no height even when visible; its rows depend on the
    // width, as entries wrap.
    const int menuHeight = menu && everShown_ ? menuBar_->layoutRows(width) : 0;
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width, menuHeight);
        menuBar_->setVisible(menu);
    }
    client_->setGeometry(0, menuHeight, width, height);
    // A fixed size: the user cannot resize the window, and its size always follows the twip
    // fields.
    setFixedSize(width, menuHeight + height);
}

void Form::followLayoutScale(double factor)
{
    // Controls, fonts and icon sizes are scaled by the factor; the window's own size is then
    // counted again from its twips, and it is moved only if it was ever placed in twips.
    forEachPlacedControl(client_, [factor](QWidget* control) { control->setGeometry(scaled(control->geometry(), factor)); });
    scaleFontsAndIconSizes(*this, factor);
    applySize();
    if (placeTwips_)
        moveTwips(placeTwips_->x(), placeTwips_->y());
}

void Form::centerOnScreen()
{
    const QRect screen = services().display->layoutScreen();
    // Integer halves; a form larger than the screen gets a negative left or top.
    moveTwips((pixelsToTwips(screen.width()) - widthTwips_) / 2,
              (pixelsToTwips(screen.height()) - heightTwips_) / 2);
}

void Form::setTopmost(bool topmost)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
}

void Form::setMinimizeBox(bool on)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, on);
}

void Form::ensureMenuBar()
{
    if (menuBar_)
        return;
    // Made at the first menu or top-level item, so a form without menus has no bar at all.
    menuBar_ = new MenuBar(this);
    menuBar_->setObjectName(objectName() + QStringLiteral("_menubar"));
    // The menu font of the layouts, so that a narrow window's menus still fit on its bar.
    menuBar_->setFont(defaultLayoutFont());
}

QMenu* Form::addMenu(const QString& name, const QString& caption)
{
    ensureMenuBar();
    auto* menu = new QMenu(caption, menuBar_);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menuBar_->addEntry(menu->menuAction());
    // Hiding or showing a menu fires changed, and applySize then gives the bar's room to the
    // client area or takes it back.
    connect(menu->menuAction(), &QAction::changed, this, &Form::updateMenuBar);
    updateMenuBar();
    return menu;
}

QAction* Form::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                           std::function<void()> onClick)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    onEvent(action, &QAction::triggered, this, std::move(onClick));
    return action;
}

QAction* Form::addSeparator(QMenu* menu, const QString& name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QAction* Form::addTopLevelItem(const QString& name, const QString& caption,
                               std::function<void()> onClick)
{
    ensureMenuBar();
    auto* action = new QAction(caption, menuBar_);
    action->setObjectName(name);
    menuBar_->addEntry(action);
    onEvent(action, &QAction::triggered, this, std::move(onClick));
    connect(action, &QAction::changed, this, &Form::updateMenuBar);
    updateMenuBar();
    return action;
}

void Form::setMenuVisible(QMenu* menu, bool visible)
{
    menu->menuAction()->setVisible(visible);
}

bool Form::menuVisible(QMenu* menu)
{
    return menu->menuAction()->isVisible();
}

bool Form::menuBarVisible() const
{
    // A bar whose entries are all hidden takes no room.
    return menuBar_ && menuBar_->anyVisible();
}

void Form::updateMenuBar()
{
    applySize();
}

template <class W>
W* Form::place(W* widget, const QString& name, const QRect& twips, QWidget* parent)
{
    // The client area by default; with a frame or picture as parent the twips count from that
    // control's corner.
    widget->setParent(parent ? parent : client_);
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // A child added to a widget already shown stays hidden until shown itself.
    widget->show();
    return widget;
}

QLabel* Form::addLabel(const QString& name, const QRect& twips, const QString& caption,
                       QWidget* parent)
{
    return asLabel(place(new Label(caption), name, twips, parent));
}

QLabel* Form::addClickableLabel(const QString& name, const QRect& twips, const QString& caption,
                                std::function<void()> onClick, QWidget* parent)
{
    return asLabel(place(new ClickableLabel(caption, std::move(onClick)), name, twips, parent));
}

QLabel* Form::addMouseUpLabel(const QString& name, const QRect& twips, const QString& caption,
                              std::function<void(int x, int y)> onMouseUp, QWidget* parent)
{
    return asLabel(place(new MouseUpLabel(caption, std::move(onMouseUp)), name, twips, parent));
}

QPushButton* Form::addButton(const QString& name, const QRect& twips, const QString& caption,
                             std::function<void()> onClick, QWidget* parent)
{
    auto* button = place(new Button(caption), name, twips, parent);
    // So Enter does not press the focused button by itself; a dialog's Enter and Esc go through
    // its key handlers instead.
    button->setAutoDefault(false);
    onEvent(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}

QLabel* Form::addPicture(const QString& name, const QRect& twips, QWidget* parent)
{
    auto* picture = place(new Label, name, twips, parent);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

QLineEdit* Form::addTextBox(const QString& name, const QRect& twips, const QString& text,
                            QWidget* parent)
{
    return place(new QLineEdit(text), name, twips, parent);
}

QTextEdit* Form::addMultiLineTextBox(const QString& name, const QRect& twips, QWidget* parent)
{
    auto* box = place(new QTextEdit, name, twips, parent);
    box->setAcceptRichText(false);
    return box;
}

QCheckBox* Form::addCheckBox(const QString& name, const QRect& twips, const QString& caption,
                             std::function<void()> onClick, QWidget* parent)
{
    auto* box = place(new CheckBox(caption), name, twips, parent);
    // stateChanged fires on every change, from code as well as from a click.
    if (onClick)
        onEvent(box, &QCheckBox::stateChanged, this, std::move(onClick));
    return box;
}

QRadioButton* Form::addOptionButton(const QString& name, const QRect& twips, const QString& caption,
                                    std::function<void()> onClick, QWidget* parent)
{
    auto* option = place(new OptionButton(caption), name, twips, parent);
    // toggled fires for the button turned off as well as the one turned on; only the latter runs
    // the handler, so one click in a group gives one call.
    if (onClick)
        onEvent(option, &QRadioButton::toggled, this, [onClick = std::move(onClick)](bool on) {
            if (on)
                onClick();
        });
    return option;
}

QGroupBox* Form::addFrame(const QString& name, const QRect& twips, const QString& caption,
                          QWidget* parent)
{
    return place(new QGroupBox(caption), name, twips, parent);
}

QComboBox* Form::addComboBox(const QString& name, const QRect& twips, std::function<void()> onClick,
                             QWidget* parent)
{
    auto* box = place(new QComboBox, name, twips, parent);
    // The new index the signal carries is not passed to the handler.
    if (onClick)
        onEvent(box, &QComboBox::currentIndexChanged, this, std::move(onClick));
    return box;
}

QListWidget* Form::addListBox(const QString& name, const QRect& twips, std::function<void()> onClick,
                              QWidget* parent)
{
    auto* box = place(new QListWidget, name, twips, parent);
    if (onClick)
        onEvent(box, &QListWidget::currentRowChanged, this, std::move(onClick));
    return box;
}

Timer* Form::addTimer(const QString& name, int intervalMs, std::function<void()> onTimer)
{
    // Parented to the form, so it is destroyed with it.
    return new Timer(name, intervalMs, std::move(onTimer), this);
}

void Form::setKeyPressHandler(QWidget* control, std::function<void(int&)> handler)
{
    // Handlers run in the order added; several may watch one control.
    keyPressHandlers_.emplace_back(control, std::move(handler));
}

bool Form::previewKey(QWidget*, int& keyCode, int shift, bool press)
{
    // Without key preview the key passes untouched.
    if (!keyPreview_)
        return true;
    runHandler([&] { press ? Form_KeyDown(keyCode, shift) : Form_KeyUp(keyCode, shift); });
    // A handler swallows the key by setting keyCode to 0; it is swallowed too when the handler
    // ended the program.
    return keyCode != 0 && !programEnded();
}

bool Form::previewChar(QWidget* receiver, int& keyAscii)
{
    // The form's KeyPress first, then each handler of the receiving control, each seeing the code
    // as the one before left it; once one sets it to 0 the rest are skipped.
    if (keyPreview_)
        runHandler([&] { Form_KeyPress(keyAscii); });
    for (auto& [control, handler] : keyPressHandlers_)
        if (keyAscii != 0 && control == receiver)
            runHandler([&, h = handler] { h(keyAscii); });
    return keyAscii != 0 && !programEnded();
}

// Menu items that behave like option buttons: check ticks the one given and clears the others, and
// nullptr clears them all.
QAction* CheckGroup::add(QAction* item)
{
    item->setCheckable(true);
    items_.push_back(item);
    return item;
}

void CheckGroup::check(const QAction* item)
{
    for (QAction* other : items_)
        other->setChecked(other == item);
}

QString tag(const QObject* object)
{
    // A dynamic property; an object never given a tag yields an empty string.
    return object->property("Tag").toString();
}

void setTag(QObject* object, const QString& value)
{
    object->setProperty("Tag", value);
}

QImage readPicture(const QString& path)
{
    // An empty path gives a null image without touching the disk.
    if (path.isEmpty())
        return {};
    const QString real = resolvePathNoCase(path);
    // Found out from the content, a format costs every image-format plugin loaded first.
    QImageReader byName(real, QFileInfo(real).suffix().toLower().toLatin1());
    byName.setAutoDetectImageFormat(false);
    QImage image = byName.read();
    // When the suffix names the wrong format, such as "logo.gif" holding PNG data, the read by
    // name fails and QImage finds the format from the content.
    return image.isNull() ? QImage(real) : image;
}

QPixmap loadPicture(const QString& path)
{
    // Not through QPixmap's own file loading: that also keeps every picture in the pixmap cache,
    // full size, for the rest of the run.
    return QPixmap::fromImage(readPicture(path));
}

namespace {

// A picture that the thread for reading ahead reads while the window is being made: whichever
// asks for it first, that thread or the window's first paint, reads it, and the other waits.
class PictureAhead {
public:
    explicit PictureAhead(std::function<QImage()> read) : read_(std::move(read)) {}
    QImage image()
    {
        // The read-ahead thread and the first paint may ask at once: one runs the read, the other
        // blocks until it is done, and both get the same image.
        std::call_once(once_, [this] {
            image_ = read_();
            // The read function is released once used, with whatever it captured.
            read_ = nullptr;
        });
        return image_;
    }

private:
    std::function<QImage()> read_;
    std::once_flag once_;
    QImage image_;
};

// Every question is answered by the icon of the picture, made at the first question.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::shared_ptr<PictureAhead> picture) : picture_(std::move(picture)) {}

    // Each call answers from the icon, so the picture is read or waited for at the first question
    // of any kind.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // A clone shares the same PictureAhead, so the picture is still read once, but each clone
    // builds its own icon from it.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& icon()
    {
        // Made from the image on the thread that asks; the reference is dropped afterwards, so the
        // image's memory goes once the read-ahead task's copy is gone.
        if (picture_) {
            icon_ = QIcon(QPixmap::fromImage(picture_->image()));
            picture_.reset();
        }
        return icon_;
    }

    std::shared_ptr<PictureAhead> picture_;
    QIcon icon_;
};

} // namespace

QIcon iconReadAhead(std::function<QImage()> read)
{
    auto ahead = std::make_shared<PictureAhead>(std::move(read));
    // When readAhead returns false nothing reads ahead, and the icon's first question reads the
    // file.
    Application::readAhead([ahead] { ahead->image(); });
    return QIcon(new LazyIconEngine(std::move(ahead)));
}

QIcon pictureIcon(const QString& path)
{
    return iconReadAhead([path] { return readPicture(path); });
}

void setPicture(QLabel* picture, const QString& path)
{
    picture->setPixmap(loadPicture(path));
}

namespace {

// Sets a label's picture at its first show. Parented to the label, so it is destroyed with a label
// that never shows; after the first Show it removes its filter and deletes itself.
class PictureOnShow : public QObject {
public:
    PictureOnShow(QLabel* picture, QString path) : QObject(picture), path_(std::move(path))
    {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            setPicture(static_cast<QLabel*>(watched), path_);
            deleteLater();
        }
        // Never consumes the event, so the show goes on as usual.
        return false;
    }

private:
    QString path_;
};

} // namespace

void setPictureWhenShown(QLabel* picture, const QString& path)
{
    new PictureOnShow(picture, path);
}

const std::vector<Form*>& loadedForms()
{
    // In the order of loading; forms leave it when unloaded or destroyed.
    return registry();
}

bool formLoaded(const QString& name)
{
    return findForm(name) != nullptr;
}

Form* findForm(const QString& name)
{
    const auto& forms = registry();
    // The first match by object name, case-sensitive; of two loaded forms with one name the
    // earlier loaded is found.
    const auto it = std::find_if(forms.begin(), forms.end(),
                                 [&](const Form* f) { return f->objectName() == name; });
    return it == forms.end() ? nullptr : *it;
}

void setFormShownHook(FormShownHook hook)
{
    shownHook() = std::move(hook);
}

namespace {
const char* const kLayoutFamilies[] = {"Arial", "MS Sans Serif", "Microsoft Sans Serif"};
}

QString layoutFace(const QString& family)
{
    // Compared without case: "arial" gives "Liberation Sans", while "Courier New" comes back
    // unchanged.
    for (const char* named : kLayoutFamilies)
        if (family.compare(QLatin1String(named), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Liberation Sans");
    return family;
}

void substituteLayoutFaces()
{
    // Registered with QFont, so a font asked for by one of these family names anywhere else also
    // resolves to the same face.
    for (const char* family : kLayoutFamilies)
        QFont::insertSubstitution(QLatin1String(family), layoutFace(QLatin1String(family)));
}

QFont layoutFont(const QString& family, double pointSize, bool bold)
{
    // By its face: a font of a family that is not installed costs a search for stand-ins.
    QFont font(layoutFace(family));
    // Scaled with the layout: 8 points at a layout scale of 1.5 becomes 12 points.
    font.setPointSizeF(pointSize * layoutScale());
    font.setBold(bold);
    return font;
}

QFont defaultLayoutFont()
{
    // 8-point MS Sans Serif, which layoutFace turns into Liberation Sans.
    return layoutFont(QStringLiteral("MS Sans Serif"), 8);
}

void setControlFont(QWidget* control, const QString& family, double pointSize, bool bold)
{
    control->setFont(layoutFont(family, pointSize, bold));
}

int textWidthTwips(const QWidget* control, const QString& text)
{
    // Measured in the control's current font, in pixels, then converted, so a font scaled with the
    // layout gives the same twips.
    return pixelsToTwips(QFontMetrics(control->font()).horizontalAdvance(text));
}

} // namespace platform
