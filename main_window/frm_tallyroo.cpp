#include "main_window/frm_tallyroo.h"

#include "language/translations.h"
#include "main_window/answer_box_voice.h"
#include "main_window/quit_request_watch.h"
#include "main_window/read_aloud.h"
#include "main_window/read_aloud_setting.h"
#include "main_window/text_to_speech_speaker.h"
#include "my_facts_window/my_facts_window.h"
#include "number_pad/number_pad.h"
#include "number_pad/number_pad_setting.h"
#include "quiz/button_mode.h"
#include "quiz/shown_text.h"
#include "quiz/spoken_text.h"
#include "result_window/frm_happy_faces.h"
#include "window_style/drawing_tools_icon.h"
#include "window_style/window_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace main_window {

using window_style::twipsRect;

namespace {
constexpr int kClientWidth = window_style::fromTwips(7080);
constexpr int kClientHeight = window_style::fromTwips(3090);
} // namespace

frmTallyroo::frmTallyroo(QWidget* parent, Speaker* speaker)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      platform_(this), quiz_(*this, platform_, random_),
      speaker_(speaker ? speaker : new TextToSpeechSpeaker(this)),
      readAloud_(new ReadAloud(*speaker_, language::spokenLanguage(), this)),
      buttonCaption_(quiz::captionOf(quiz::ButtonMode::Check)),
      caption_(QStringLiteral("Add, Subtract, Multiply, Divide")) {
    setObjectName(QStringLiteral("frmTallyroo"));
    setWindowTitle(tr("Add, Subtract, Multiply, Divide"));
    setWindowIcon(window_style::drawingToolsIcon());
    createControls();
    createMenus();
    fitWindowToPad();
    centreOnScreen();

    // Key preview: the window sees every key typed into the two controls that can hold
    // the focus before they do.
    txtAnswer->installEventFilter(this);
    cmdNxtProb->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &frmTallyroo::onFocusChanged);
    // Asked to quit as a whole, the window no longer waits for a name. A session manager
    // also asks every program to save its data when it only saves the session, and Qt
    // does not say which of the two it is; that request is left alone, as a save must
    // change nothing.
    new QuitRequestWatch([this] { quitting_ = true; }, this);

    quiz_.formLoad();
}

frmTallyroo::~frmTallyroo() {
    // The controls are destroyed after this body and may move the focus as they go;
    // by then there is no quiz left to hand events to.
    txtAnswer->removeEventFilter(this);
    cmdNxtProb->removeEventFilter(this);
    disconnect(qApp, &QApplication::focusChanged, this, &frmTallyroo::onFocusChanged);
}

void frmTallyroo::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, window_style::kWindowColour);
    client->setPalette(colours);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Created in tab order: only the answer box and the button take the focus.
    lblProblem = new QLabel(tr("Label1"), client);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setGeometry(twipsRect(120, 360, 6855, 1695));
    lblProblem->setFont(window_style::arialBold(problemPoints_));
    lblProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblProblem->setTextFormat(Qt::PlainText);
    // The score label has no accessible name of its own: a screen reader reads the text
    // that is shown. The problem's name is the problem in words (setProblemText).

    txtAnswer = new QLineEdit(tr("Answer"), client);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setGeometry(twipsRect(2520, 2400, 2535, 495));
    txtAnswer->setFont(window_style::sansSerifBold(18));
    txtAnswer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtAnswer->setMaxLength(32767);
    txtAnswer->setAccessibleName(tr("Answer"));
    answerVoice_ = new AnswerBoxVoice(txtAnswer);

    cmdNxtProb = new QPushButton(quiz::shownButtonCaption(buttonCaption_), client);
    cmdNxtProb->setObjectName(QStringLiteral("cmdNxtProb"));
    cmdNxtProb->setGeometry(twipsRect(5160, 2400, 1695, 495));
    cmdNxtProb->setAutoDefault(false);
    cmdNxtProb->setDefault(false);
    connect(cmdNxtProb, &QPushButton::clicked, this, &frmTallyroo::onButtonClicked);

    lblScore = new QLabel(tr("Score"), client);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    lblScore->setGeometry(twipsRect(480, 2400, 1815, 495));
    lblScore->setFont(window_style::arialBold(24));
    lblScore->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblScore->setTextFormat(Qt::PlainText);

    setTabOrder(txtAnswer, cmdNxtProb);
    // The number pad, when chosen, sits below the window's own controls, which stay put.
    pad_ = new number_pad::NumberPad(client);
    pad_->move(0, kClientHeight);
    pad_->hide();
    pad_->setTarget(txtAnswer);
    connect(pad_, &number_pad::NumberPad::layoutChanged, this, &frmTallyroo::fitWindowToPad);
}

QAction* frmTallyroo::addMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

void frmTallyroo::createMenus() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));

    const std::array<std::pair<QString, QString>, 5> options{{
        {QStringLiteral("mnuFile_Addition"), tr("+ Addition")},
        {QStringLiteral("mnuFile_Subtraction"), tr("- Subtraction")},
        {QStringLiteral("mnuFile_Multiplication"), tr("x Multiplication")},
        {QStringLiteral("mnuFile_Division"), tr("\u00F7 Division")},
        {QStringLiteral("mnuFile_Neg_Numb"), tr("-1 Allow Negative Numbers")},
    }};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto option = static_cast<quiz::OptionItem>(i);
        QAction* item = addMenuItem(mnuFile, options[i].first, options[i].second);
        item->setCheckable(true);
        item->setChecked(option != quiz::OptionItem::NegativeNumbers);
        optionItems_[i] = item;
        onChosen(item, [this, option] { quiz_.optionSwitchClick(option); });
    }

    QMenu* mnuMult_Tables = mnuFile->addMenu(tr("Multiplication Tables"));
    mnuMult_Tables->setObjectName(QStringLiteral("mnuMult_Tables"));
    mnuMult_Tables->menuAction()->setObjectName(QStringLiteral("mnuMult_Tables"));
    // One menu array: every item is named mnuTimesTable and carries its index as data.
    for (int index = 0; index < quiz::kTimesTableItems; ++index) {
        const QString caption = index == 0 ? tr("Turn Off  X Tables") : tr("%1 Times").arg(index);
        QAction* item = addMenuItem(mnuMult_Tables, QStringLiteral("mnuTimesTable"), caption);
        item->setData(index);
        item->setCheckable(true);
        item->setChecked(index == 0);
        mnuTimesTable[static_cast<std::size_t>(index)] = item;
        onChosen(item, [this, index] { quiz_.mnuTimesTableClick(index); });
    }

    mnuPractise =
        addMenuItem(mnuFile, QStringLiteral("mnuPractise"), tr("&Practise My Facts\u2026"));
    onChosen(mnuPractise, [this] { quiz_.mnuPractiseClick(); });
    mnuMy_Facts = addMenuItem(mnuFile, QStringLiteral("mnuMy_Facts"), tr("&My Facts\u2026"));
    connect(mnuMy_Facts, &QAction::triggered, this, &frmTallyroo::openMyFacts);
    createReadAloudItem(mnuFile);
    createNumberPadItem(mnuFile);

    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFile_Dash"));
    mnuSet_Upper_Limit =
        addMenuItem(mnuFile, QStringLiteral("mnuSet_Upper_Limit"), tr("Set Number Upper Limit"));
    onChosen(mnuSet_Upper_Limit, [this] { quiz_.mnuSetUpperLimitClick(); });
    QAction* mnuFile_Exit = addMenuItem(mnuFile, QStringLiteral("mnuFile_Exit"), tr("E&xit"));
    onChosen(mnuFile_Exit, [this] { quiz_.mnuFileExitClick(); });

    QAction* mnuCalculator = menuBar()->addAction(tr("&Calculator"));
    mnuCalculator->setObjectName(QStringLiteral("mnuCalculator"));
    onChosen(mnuCalculator, [this] { quiz_.mnuCalculatorClick(); });
    QAction* mnuAbout = menuBar()->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    onChosen(mnuAbout, [this] { quiz_.mnuAboutClick(); });
}

void frmTallyroo::createReadAloudItem(QMenu* menu) {
    // Not an option of the quiz: it stays in the menu whatever the quiz shows, and this
    // user's choice is kept for the next time.
    mnuRead_Aloud = addMenuItem(menu, QStringLiteral("mnuRead_Aloud"), tr("Read Problems Aloud"));
    mnuRead_Aloud->setCheckable(true);
    mnuRead_Aloud->setChecked(readAloudSetting());
    menu->setToolTipsVisible(true);
    connect(mnuRead_Aloud, &QAction::triggered, this, [this](bool checked) {
        const QString unavailable = checked ? speaker_->start() : QString();
        if (!unavailable.isEmpty()) {
            // Chosen while speech cannot work: it says why, and the kept choice stays.
            mnuRead_Aloud->setChecked(false);
            platform_.messageBox(unavailable, mnuRead_Aloud->text().remove(u'&'),
                                 quiz::MessageIcon::Information, quiz::MessageButtons::Ok);
            return;
        }
        storeReadAloudSetting(checked);
        readAloud_->setOn(checked);
    });
    connect(speaker_, &Speaker::availabilityChanged, this, &frmTallyroo::showWhetherSpeechWorks);
    showWhetherSpeechWorks();
}

void frmTallyroo::showWhetherSpeechWorks() {
    // The item stays enabled while speech cannot work: a greyed-out item is skipped by the
    // keyboard, and its tooltip reaches only the mouse. Chosen, it says why (see above).
    // Unchecked meanwhile; the choice stays kept for when speech works.
    const QString unavailable = speaker_->unavailableReason();
    mnuRead_Aloud->setToolTip(unavailable.isEmpty()
                                  ? tr("Says each new problem, the verdict and the score")
                                  : unavailable);
    const bool on = unavailable.isEmpty() && readAloudSetting();
    mnuRead_Aloud->setChecked(on);
    readAloud_->setOn(on);
}

void frmTallyroo::createNumberPadItem(QMenu* menu) {
    // Like reading aloud, a choice of this user's and no option of the quiz.
    mnuNumber_Pad = addMenuItem(menu, QStringLiteral("mnuNumber_Pad"), tr("Number Pad"));
    mnuNumber_Pad->setCheckable(true);
    mnuNumber_Pad->setChecked(number_pad::numberPadSetting());
    mnuNumber_Pad->setToolTip(tr("Keys on screen, to answer with the mouse or by touch"));
    connect(mnuNumber_Pad, &QAction::triggered, this, [this](bool checked) {
        number_pad::storeNumberPadSetting(checked);
        showNumberPad(checked);
    });
    showNumberPad(mnuNumber_Pad->isChecked());
}

void frmTallyroo::showNumberPad(bool on) {
    pad_->setVisible(on);
    fitNumberPadToMode();
    fitWindowToPad();
}

void frmTallyroo::fitNumberPadToMode() {
    if (pad_->isHidden())
        return;
    const std::optional<quiz::ButtonMode> mode = quiz::modeOfCaption(buttonCaption_);
    if (mode == quiz::ButtonMode::PracticeName)
        pad_->showNames(namesOffered_);
    else if (mode == quiz::ButtonMode::NameEntry)
        // The names are read off the window's thread; the pad offers them once they are in,
        // if the name is still asked.
        quiz_.practiceRecords().readNames([this](facts::NamesOnRecord names) {
            if (!pad_->isHidden() &&
                quiz::modeOfCaption(buttonCaption_) == quiz::ButtonMode::NameEntry)
                pad_->showNames(names.names);
        });
    else
        pad_->showDigits();
}

void frmTallyroo::fitWindowToPad() {
    const int padHeight = pad_->isHidden() ? 0 : pad_->sizeHint().height();
    pad_->resize(kClientWidth, padHeight);
    centralWidget()->setFixedSize(kClientWidth, kClientHeight + padHeight);
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() + padHeight);
    // Grown, the window must not reach past the bottom of the screen: the keys there are
    // the ones a child needs next.
    const QScreen* screen = this->screen();
    if (!screen || !isVisible())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.bottom() > room.bottom())
        move(x(), std::max(room.top(), y() - (frame.bottom() - room.bottom())));
}

void frmTallyroo::openMyFacts() {
    facts::PracticeScope scope;
    scope.operations = {isOptionChecked(quiz::OptionItem::Addition),
                        isOptionChecked(quiz::OptionItem::Subtraction),
                        isOptionChecked(quiz::OptionItem::Multiplication),
                        isOptionChecked(quiz::OptionItem::Division)};
    // As practice: with no operation checked, all of them are in play.
    if (scope.operations == std::array{false, false, false, false})
        scope.operations.fill(true);
    scope.limit = quiz_.state().pUpperBound;
    my_facts_window::MyFactsWindow window(quiz_.practiceRecords(), scope,
                                          platform_.localDateTime().date(), this);
    connect(&window, &my_facts_window::MyFactsWindow::spoken, readAloud_, &ReadAloud::promptShown);
    window.exec();
    activateWindow();
}

void frmTallyroo::onChosen(QAction* item, std::function<void()> handler) {
    connect(item, &QAction::triggered, this, [item, handler = std::move(handler)](bool checked) {
        // Qt flips a checkable item's mark before reporting the click, but the marks belong
        // to the quiz: put it back before the handler runs, in the same slot, so nothing
        // else can come between.
        if (item->isCheckable())
            item->setChecked(!checked);
        handler();
    });
}

void frmTallyroo::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Centred before the first showing, the window did not have its frame yet and sits
    // half a title bar low; once the window manager has framed it, centre it again,
    // frame and all. Only once: after that the window is where the user puts it.
    const QWindow* window = windowHandle();
    if (!centredWithFrame_ && isVisible() && window && !window->frameMargins().isNull()) {
        centredWithFrame_ = true;
        centreOnScreen();
    }
}

void frmTallyroo::centreOnScreen() {
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool frmTallyroo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != txtAnswer && watched != cmdNxtProb))
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape leaves the practice prompt; elsewhere it is the control's.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
        quiz::modeOfCaption(buttonCaption_) == quiz::ButtonMode::PracticeName) {
        quiz_.leavePracticePrompt();
        return true;
    }
    // Enter and Shift+Enter type a carriage return; with Ctrl, Alt or Meta it is another
    // key, left to the control.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (!enter || others != Qt::NoModifier)
        return false;
    // Enter becomes a Tab, queued like a typed one, so the answer box loses the focus
    // after this handler has returned; the Enter itself reaches no control.
    auto* target = static_cast<QWidget*>(watched);
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
    return true;
}

void frmTallyroo::onFocusChanged(QWidget* old, QWidget* now) {
    // Only a move to another control of this window counts as leaving the answer box:
    // a menu (the menu bar takes the focus when opened from the keyboard), a message box,
    // the result window or another program leave it alone.
    if (old != txtAnswer || !now || now->window() != this || qobject_cast<QMenuBar*>(now))
        return;
    // The check runs once the event that moved the focus has been handled in full, not
    // inside Qt's focus change, where the result window's own loop would run too.
    if (!focusCheckPending_) {
        focusCheckPending_ = true;
        QMetaObject::invokeMethod(this, &frmTallyroo::checkAfterLeavingTheAnswer,
                                  Qt::QueuedConnection);
    }
}

void frmTallyroo::checkAfterLeavingTheAnswer() {
    if (!focusCheckPending_)
        return;
    focusCheckPending_ = false;
    // When a mouse press on the button took the focus, its release goes to the result
    // window's loop and never reaches the button: let it go now, so the button is not
    // left drawn pressed and no second click follows.
    cmdNxtProb->setDown(false);
    quiz_.cmdNxtProbClick();
}

void frmTallyroo::onButtonClicked() {
    // A quick click whose release came before the check that its press queued: one
    // request, so one check.
    focusCheckPending_ = false;
    quiz_.cmdNxtProbClick();
}

void frmTallyroo::closeEvent(QCloseEvent* event) {
    if (quitting_) {
        // Nobody can be asked for a name now, and the window must not hold the end up.
        quiz_.recordBeforeTheSessionEnds();
        event->accept();
        return;
    }
    if (quiz_.formUnload())
        event->ignore();
    else
        event->accept();
}

void frmTallyroo::recordWithoutAsking() {
    quiz_.recordBeforeTheSessionEnds();
}

void frmTallyroo::endAsTheSystemAsks() {
    // As at the end of a desktop session: every window is asked to close, and this one
    // records the run on its way.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    // Whatever held the quit up, the run is on record (once: this does nothing the second
    // time) and the program ends.
    quiz_.recordBeforeTheSessionEnds();
    QCoreApplication::exit(0);
}

QString frmTallyroo::problemText() const {
    return problemText_;
}

void frmTallyroo::setProblemText(const QString& text) {
    problemText_ = text;
    readAloud_->problemShown(text);
    lblProblem->setText(window_style::withLineBreaks(text));
    lblProblem->setAccessibleName(quiz::spokenProblem(text));
    describeAnswerBox();
    fitProblemToLabel();
}

void frmTallyroo::describeAnswerBox() {
    // Read with the answer box whenever it takes the focus, so a child who cannot see
    // hears the score and the problem without looking for them.
    answerVoice_->update(buttonCaption_, lblScore->text(), scoreToolTip_, problemText_);
}

int frmTallyroo::problemFontSize() const {
    return problemPoints_;
}

void frmTallyroo::setProblemFontSize(int points) {
    problemPoints_ = points;
    fitProblemToLabel();
}

void frmTallyroo::fitProblemToLabel() {
    // The problem shows at the size asked for, unless it would not fit: at the largest
    // limits " -32767 X -32767 = " is wider than the label at 60 points, and a child must
    // see the whole of it.
    constexpr int kSmallest = 8;
    QFont font = window_style::arialBold(problemPoints_);
    const QRect room = lblProblem->contentsRect();
    while (font.pointSize() > kSmallest) {
        const QRect needed =
            QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, lblProblem->text());
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    lblProblem->setFont(font);
}

QString frmTallyroo::answerText() const {
    return txtAnswer->text();
}

void frmTallyroo::setAnswerText(const QString& text) {
    txtAnswer->setText(text);
}

void frmTallyroo::focusAnswer() {
    txtAnswer->setFocus(Qt::OtherFocusReason);
}

void frmTallyroo::selectAnswerText() {
    txtAnswer->selectAll();
}

void frmTallyroo::offerNames(const QStringList& names) {
    namesOffered_ = names;
    if (names.isEmpty()) {
        delete txtAnswer->completer();
        txtAnswer->setCompleter(nullptr);
        return;
    }
    auto* completer = new QCompleter(names, txtAnswer);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    delete txtAnswer->completer();
    txtAnswer->setCompleter(completer);
}

bool frmTallyroo::isOptionChecked(quiz::OptionItem item) const {
    return optionItems_[static_cast<std::size_t>(item)]->isChecked();
}

void frmTallyroo::setOptionChecked(quiz::OptionItem item, bool checked) {
    optionItems_[static_cast<std::size_t>(item)]->setChecked(checked);
}

void frmTallyroo::setOptionItemsVisible(bool visible) {
    for (QAction* item : optionItems_)
        item->setVisible(visible);
    mnuSet_Upper_Limit->setVisible(visible);
    mnuPractise->setVisible(visible);
    mnuMy_Facts->setVisible(visible);
}

bool frmTallyroo::isTimesTableChecked(int index) const {
    return mnuTimesTable[static_cast<std::size_t>(index)]->isChecked();
}

void frmTallyroo::setTimesTableChecked(int index, bool checked) {
    mnuTimesTable[static_cast<std::size_t>(index)]->setChecked(checked);
}

QString frmTallyroo::buttonCaption() const {
    return buttonCaption_;
}

void frmTallyroo::setButtonCaption(const QString& caption) {
    buttonCaption_ = caption;
    cmdNxtProb->setText(quiz::shownButtonCaption(caption));
    describeAnswerBox();
    fitNumberPadToMode();
}

QString frmTallyroo::scoreText() const {
    return lblScore->text();
}

void frmTallyroo::setScoreText(const QString& text) {
    lblScore->setText(text);
    readAloud_->scoreShown(text, scoreToolTip_);
    describeAnswerBox();
}

QString frmTallyroo::scoreToolTip() const {
    return scoreToolTip_;
}

void frmTallyroo::setScoreToolTip(const QString& text) {
    scoreToolTip_ = text;
    // A screen reader reads the tooltip, the counts and comment, after the score.
    lblScore->setToolTip(quiz::shownScoreToolTip(text));
    readAloud_->scoreShown(lblScore->text(), text);
    describeAnswerBox();
}

QString frmTallyroo::caption() const {
    return caption_;
}

void frmTallyroo::setCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(quiz::shownCaption(caption));
}

void frmTallyroo::showVerdict(const QString& verdict) {
    // One result window serves every verdict. A new one each time brings a new palette
    // and icon, under which the style and the window system cache their pictures afresh
    // in Qt's pixmap cache: 9 KB a verdict off screen, 23 KB on X11, kept until the
    // cache's 10 MiB are full.
    using result_window::frmHappy_Faces;
    auto* resultWindow = findChild<frmHappy_Faces*>(QString(), Qt::FindDirectChildrenOnly);
    if (!resultWindow)
        resultWindow = new frmHappy_Faces(
            this, [this] { return lblScore->text(); }, platform_);
    resultWindow->setVerdict(verdict);
    resultWindow->setButtonForFingers(!pad_->isHidden());
    readAloud_->verdictShown(verdict);
    resultWindow->exec();
    // Take the keyboard back even where no window manager hands it over when a dialog
    // closes, so the answer box can have the focus again.
    activateWindow();
}

} // namespace main_window
