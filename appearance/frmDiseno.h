#pragma once
// The appearance window: the board's background picture, picked from the
// disk, and the letter-cell style with its three colour flags, previewed
// here and on the board at once and saved by "GUARDAR". It edits the shared
// design settings in place; it keeps no state of its own.
#include "platform/picture.h"
#include "toolkit/toolkit.h"

class frmDiseño : public tk::FormOf<frmDiseño> {
public:
    frmDiseño();

    // Event handlers: the window.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove() override;
    // Picture browser.
    void Dir1_Change();
    void Dir1_Opening(const QString& Path, int& Cancel);
    void File1_Click();
    void txtDireccion_Change();
    void txtDireccion_DblClick();
    void txtDireccion_KeyPress(int& KeyAscii);
    void cmdGo_Click();
    void cmdGo_MouseDown();
    void cmdNormal_Click();
    void cmdNormal_MouseDown();
    // Cell style and colour flags.
    void Option0_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void cmdTrans_Click();
    void cmdLetter_Click();
    void cmdWhite_Click();
    void tmrStyle_Timer();
    void cmdOk_Click();
    void cmdOk_MouseMove();

    // The preview cells and their underlines by number, 1 to 6.
    tk::Label& Cell(int i);
    tk::Line& Underline(int i);
    // The window's size, in twips.
    static constexpr int DesignWidth = 8895;
    static constexpr int DesignHeight = 5895;
    // The frame the preview stretches the whole picture into, in twips.
    static constexpr int PreviewWidth = 6015;
    static constexpr int PreviewHeight = 2625;
    // True while the go button shows its go look (else the refresh look).
    bool GoLook() const;

    // ---- Graphical controls, bottom of the stack first.
    tk::Shape shpWeb{this};
    tk::Image cmdGo{this};
    tk::Image imgGo{this};
    tk::Image imgAct{this};
    tk::Image Image1{this};
    tk::Label cmdNormal{this};
    tk::Shape shpNormal{this};
    tk::Label Label1{this};
    tk::Label Label2{this};
    tk::Label Label3{this};
    tk::Label Label4{this};
    tk::Label Label5{this};
    tk::Label Label6{this};
    tk::Line Line1{this};
    tk::Line Line2{this};
    tk::Line Line3{this};
    tk::Line Line4{this};
    tk::Line Line5{this};
    tk::Line Line6{this};

    // ---- Windowed controls.
    tk::TextBox txtDireccion{this};
    tk::DirListBox Dir1{this};
    tk::FileListBox File1{this};
    tk::OptionButton Option0{this};
    tk::OptionButton Option1{this};
    tk::OptionButton Option2{this};
    tk::OptionButton Option3{this};
    tk::CheckBox cmdTrans{this};
    tk::CheckBox cmdLetter{this};
    tk::CheckBox cmdWhite{this};
    tk::CommandButton cmdOk{this};

    // ---- Timers.
    tk::Timer tmrStyle{this, 100, true};

private:
    void setupWindow();
    void setupBrowser();
    void setupStyles();
    // The go button's two looks, and the address bar's colour.
    void showGoLook();
    void showRefreshLook();
    void paintAddressBar(tk::Color c);
    // The picture of this window, of the preview and of the board, kept equal.
    void showPicture(const platform::Picture& picture);
};
