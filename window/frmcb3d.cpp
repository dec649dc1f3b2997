// The main window's form, start-up, handlers, mouse camera, languages and help page.
#include "window/frmcb3d.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QScreen>
#include <QShowEvent>

#include "engine/input_limits.h"
#include "window/language.h"
#include "window/language_texts.h"
#include "window/wheel_notches.h"

TFrmCB3* FrmCB3 = nullptr;

namespace {

constexpr QSize kClientArea(1024, 768);
constexpr int kSidePanelWidth = 270;
// The least width of the view that the side panel leaves free.
constexpr int kViewStripWidth = 360;
constexpr float kSidePanelOpacity = 0.9f;

// Millimetres to scene units, and the outline's sideways shift per unit of camera depth.
constexpr float kScale = 0.01f;
constexpr float kShiftFactor = 0.167f;
// Degrees the outline turns per pixel of a left-button drag.
constexpr double kDegreesPerPixel = 0.3;
// Wheel delta per unit of camera travel in depth and in height (a notch is 120).
constexpr int kWheelPerDepthUnit = 40;
constexpr int kWheelPerHeightUnit = 80;

struct LightMaterial {
    TAlphaColor diffuse;
    TAlphaColor ambient;
    TAlphaColor emissive;
    TAlphaColor specular;
    int shininess;
};

// Block cubes; the green and the white orientation marks.
constexpr LightMaterial kYellow{0xFFBFA673, 0xFF564B34, 0xFF15120D, 0xFF342E27, 1};
constexpr LightMaterial kGreen{0xFF2E8B57, TAlphaColors::Black, 0xFF2E8B57, 0xFF556B2F, 30};
constexpr LightMaterial kWhite{TAlphaColors::White, TAlphaColors::White, TAlphaColors::White,
                               0xFF2F4F4F, 30};
// The dimension annotation of count mode.
constexpr TAlphaColor kAnnotationBlue = 0xFF006600;
constexpr TAlphaColor kAnnotationYellow = 0xFF806600;
constexpr TAlphaColor kOutlineRed = 0xFFDC2626;

TLightMaterialSource* makeLightMaterial(TFmxObject* owner, const LightMaterial& m) {
    auto* source = new TLightMaterialSource(owner);
    source->Diffuse = m.diffuse;
    source->Ambient = m.ambient;
    source->Emissive = m.emissive;
    source->Specular = m.specular;
    source->Shininess = m.shininess;
    return source;
}

TColorMaterialSource* makeColorMaterial(TFmxObject* owner, TAlphaColor colour) {
    auto* source = new TColorMaterialSource(owner);
    source->Color = colour;
    return source;
}

}  // namespace

TFrmCB3::TFrmCB3(QWidget* owner) : TFrmCB3(owner, QCoreApplication::applicationFilePath()) {}

TFrmCB3::TFrmCB3(QWidget* owner, const QString& program_path)
    : TForm3D(owner), Ui::TFRMCB3(), programPath(program_path) {
    createComponents();
    placeSidePanel();
    connectHandlers();
    resize(kClientArea);
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    Form3DCreate();
}

// The scene objects go with scbContainer, which the form destroys.
TFrmCB3::~TFrmCB3() = default;

void TFrmCB3::createComponents() {
    TFmxObject* root = sceneRoot();
    Camera1 = new TCamera(root);
    Camera1->AngleOfView = 45;
    Camera1->Position = {0, -50, -150};
    Camera1->RotationAngle.X = 339;
    Camera1->setParent(root);
    Camera = Camera1;

    scbContainer = new TStrokeCube(root);
    scbContainer->Color = kOutlineRed;
    scbContainer->RotationAngle.Y = 35;
    scbContainer->setParent(root);

    Light1 = new TLight(root);
    Light1->Color = TAlphaColors::White;
    Light1->Position = {-80, -40, -40};
    Light1->RotationAngle = {280, 350, 0};
    Light1->setParent(root);

    msYellow = makeLightMaterial(root, kYellow);
    msGreen = makeLightMaterial(root, kGreen);
    msWhite = makeLightMaterial(root, kWhite);
    ColorBlue = makeColorMaterial(root, kAnnotationBlue);
    ColorYellow = makeColorMaterial(root, kAnnotationYellow);
    scene = std::make_unique<PlanScene>(
        scbContainer, SceneMaterials{msYellow, {msGreen, msWhite}, {ColorYellow, ColorBlue}});
}

// Layer3D1 runs along the right edge at full height and holds Panel1 centred.
void TFrmCB3::placeSidePanel() {
    Layer3D1 = overlayLayer();
    setOverlayWidth(kSidePanelWidth);

    Panel1 = new QFrame(Layer3D1);
    setupUi(Panel1);
    Panel1->setFixedSize(Panel1->size());
    // The scene shows faintly through the panel's ground. A translucent ground, unlike an
    // opacity over the whole layer, is painted afresh over the view wherever a control
    // repaints, so no earlier text stays behind.
    QPalette palette = Panel1->palette();
    QColor ground = palette.color(QPalette::Window);
    ground.setAlphaF(kSidePanelOpacity);
    palette.setColor(QPalette::Window, ground);
    Panel1->setPalette(palette);
    auto* centring = new QGridLayout(Layer3D1);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(Panel1, 0, 0, Qt::AlignCenter);
    // Smaller, the panel would lose its foot, where the language switch is, or cover the view.
    setMinimumSize(kSidePanelWidth + kViewStripWidth, Panel1->height());
}

void TFrmCB3::connectHandlers() {
    connect(nbxContainerLength, &QSpinBox::valueChanged, this, &TFrmCB3::nbxContainerLengthChange);
    connect(nbxContainerWidth, &QSpinBox::valueChanged, this, &TFrmCB3::nbxContainerWidthChange);
    connect(nbxContainerHeight, &QSpinBox::valueChanged, this, &TFrmCB3::nbxContainerHeightChange);
    connect(nbxCartonLength, &QSpinBox::valueChanged, this, &TFrmCB3::nbxCartonLengthChange);
    connect(nbxCartonWidth, &QSpinBox::valueChanged, this, &TFrmCB3::nbxCartonWidthChange);
    connect(nbxCartonHeight, &QSpinBox::valueChanged, this, &TFrmCB3::nbxCartonHeightChange);
    connect(cbxQu, &QCheckBox::toggled, this, &TFrmCB3::cbxQuChange);
    connect(cbxDepth3, &QCheckBox::toggled, this, &TFrmCB3::cbxDepth3Change);
    connect(nbxCartonNumber, &QSpinBox::valueChanged, this, &TFrmCB3::nbxCartonNumberChange);
    nbxCartonNumber->installEventFilter(this);
    connect(rbnFRONT, &QRadioButton::toggled, this, &TFrmCB3::rbnFRONTChange);
    connect(rbnRIGHT, &QRadioButton::toggled, this, &TFrmCB3::rbnRIGHTChange);
    connect(rbnDOWN, &QRadioButton::toggled, this, &TFrmCB3::rbnDOWNChange);
    connect(qB0, &QCheckBox::toggled, this, &TFrmCB3::qB0Change);
    connect(qB1, &QCheckBox::toggled, this, &TFrmCB3::qB1Change);
    connect(qB2, &QCheckBox::toggled, this, &TFrmCB3::qB2Change);
    connect(qB3, &QCheckBox::toggled, this, &TFrmCB3::qB3Change);
    connect(qB4, &QCheckBox::toggled, this, &TFrmCB3::qB4Change);
    connect(qB5, &QCheckBox::toggled, this, &TFrmCB3::qB5Change);
    connect(qB6, &QCheckBox::toggled, this, &TFrmCB3::qB6Change);
    connect(qB7, &QCheckBox::toggled, this, &TFrmCB3::qB7Change);
    connect(qB8, &QCheckBox::toggled, this, &TFrmCB3::qB8Change);
    connect(qB9, &QCheckBox::toggled, this, &TFrmCB3::qB9Change);
    connect(Switch1, &QAbstractButton::toggled, this, &TFrmCB3::Switch1Switch);
    connect(cbnHelp, &QToolButton::clicked, this, &TFrmCB3::cbnHelpClick);
}

bool TFrmCB3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nbxCartonNumber && event->type() == QEvent::Wheel) {
        nbxCartonNumberMouseWheel();
    }
    return TForm3D::eventFilter(watched, event);
}

void TFrmCB3::showEvent(QShowEvent* event) {
    TForm3D::showEvent(event);
    if (!event->spontaneous()) {
        Form3DShow();
    }
}

void TFrmCB3::onMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    Form3DMouseDown(button, shift, x, y);
}

void TFrmCB3::onMouseMove(TShiftState shift, float x, float y) { Form3DMouseMove(shift, x, y); }

void TFrmCB3::onMouseWheel(TShiftState shift, int wheel_delta, bool& handled) {
    Form3DMouseWheel(shift, wheel_delta, handled);
}

void TFrmCB3::Form3DCreate() {
    setLoadingSidesVisible(false);
    scale = kScale;
    shiftFactor = kShiftFactor;
    wholeContainer = true;
    deeperSearch = false;
    // Turning the switch on applies the English texts through its own handler already.
    Switch1->setChecked(isEnglishUi(programPath));
    applyLanguage();
    recompute();
}

void TFrmCB3::Form3DShow() { setWindowState(windowState() | Qt::WindowMaximized); }

// A new size or upright rule starts again from the whole space.
void TFrmCB3::recomputeWholeContainer() {
    wholeContainer = true;
    recompute();
}

void TFrmCB3::nbxContainerLengthChange() { recomputeWholeContainer(); }
void TFrmCB3::nbxContainerWidthChange() { recomputeWholeContainer(); }
void TFrmCB3::nbxContainerHeightChange() { recomputeWholeContainer(); }
void TFrmCB3::nbxCartonLengthChange() { recomputeWholeContainer(); }
void TFrmCB3::nbxCartonWidthChange() { recomputeWholeContainer(); }
void TFrmCB3::nbxCartonHeightChange() { recomputeWholeContainer(); }
void TFrmCB3::cbxQuChange() { recomputeWholeContainer(); }

void TFrmCB3::cbxDepth3Change() { recompute(); }

// The number rule: any accepted number selects count mode; a number above the last
// whole-container count is set back to that count, and the change that this write raises
// runs the rule again with the capped number, which then solves.
void TFrmCB3::nbxCartonNumberChange() {
    if (writingBack) {
        return;
    }
    const double v = nbxCartonNumber->value();
    if (engine::isValidCartonNumber(v)) {
        number = static_cast<std::uint16_t>(v);
        if (maxNumber > 0 && maxNumber < number) {
            number = maxNumber;
            nbxCartonNumber->setValue(maxNumber);
            return;
        }
    }
    wholeContainer = false;
    recompute();
}

void TFrmCB3::nbxCartonNumberMouseWheel() {
    if (!nbxCartonNumber->hasFocus()) {
        nbxCartonNumber->setFocus();
    }
}

// Not wired to any event; kept as the form declares them.
void TFrmCB3::nbxCartonNumberMouseDown() {}
void TFrmCB3::nbxCartonNumberMouseUp() {}

// A new loading side solves in the current mode and hands the focus to the number. The button
// that loses its check raises a change too; only the one checked solves, once per new side.
void TFrmCB3::recomputeForLoadingSide(const QRadioButton* side) {
    if (!side->isChecked()) {
        return;
    }
    recompute();
    nbxCartonNumber->setFocus();
}

void TFrmCB3::rbnFRONTChange() { recomputeForLoadingSide(rbnFRONT); }
void TFrmCB3::rbnRIGHTChange() { recomputeForLoadingSide(rbnRIGHT); }
void TFrmCB3::rbnDOWNChange() { recomputeForLoadingSide(rbnDOWN); }

void TFrmCB3::qB0Change() { buildScene(); }
void TFrmCB3::qB1Change() { buildScene(); }
void TFrmCB3::qB2Change() { buildScene(); }
void TFrmCB3::qB3Change() { buildScene(); }
void TFrmCB3::qB4Change() { buildScene(); }
void TFrmCB3::qB5Change() { buildScene(); }
void TFrmCB3::qB6Change() { buildScene(); }
void TFrmCB3::qB7Change() { buildScene(); }
void TFrmCB3::qB8Change() { buildScene(); }
void TFrmCB3::qB9Change() { buildScene(); }

void TFrmCB3::Switch1Switch() { applyLanguage(); }

void TFrmCB3::cbnHelpClick() { QDesktopServices::openUrl(helpPageUrl(Switch1->isChecked())); }

void TFrmCB3::Form3DMouseDown(TMouseButton, TShiftState, float x, float y) { lastMouse = {x, y}; }

// Only the outline turns, about the vertical axis; the scene objects are its children.
void TFrmCB3::Form3DMouseMove(TShiftState shift, float x, float y) {
    if ((shift & ssLeft) == 0) {
        return;
    }
    scbContainer->RotationAngle.Y -= static_cast<float>((x - lastMouse.x()) * kDegreesPerPixel);
    lastMouse = {x, y};
    scene->keepTextsFacingViewer();
}

// The camera moves by whole notches, so a touchpad's small deltas add up to what a mouse
// notch does instead of each being too small to move it.
void TFrmCB3::Form3DMouseWheel(TShiftState, int wheel_delta, bool&) {
    const WheelNotches notches = gatherWheelDelta(wheelPending, wheel_delta);
    wheelPending = notches.pending;
    Camera1->Position.Z += static_cast<float>(notches.whole / kWheelPerDepthUnit);
    Camera1->Position.Y += static_cast<float>(notches.whole / kWheelPerHeightUnit);
    shiftOutlineWithCamera();
}

void TFrmCB3::applyLanguage() {
    const UiTexts& texts = uiTexts(Switch1->isChecked());
    standardTexts.follow(Switch1->isChecked());
    setWindowTitle(texts.caption);
    GroupBox1->setTitle(texts.spaceGroup);
    GroupBox2->setTitle(texts.cartonGroup);
    Label2->setText(texts.length);
    Label3->setText(texts.width);
    Label4->setText(texts.height);
    Label6->setText(texts.length);
    Label7->setText(texts.width);
    Label8->setText(texts.height);
    cbxQu->setText(texts.uprightOnly);
    cbxDepth3->setText(texts.deeperSearch);
    Label9->setText(texts.number);
    rbnFRONT->setText(texts.front);
    rbnDOWN->setText(texts.down);
    rbnRIGHT->setText(texts.right);
    showBlockListCaption();
}
