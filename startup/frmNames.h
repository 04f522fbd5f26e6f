#pragma once
// The player names window: edit the names of the players taking part,
// exchange two of them, and store all nine.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game_data/basVariables.h"
#include "toolkit/toolkit.h"

class frmNames : public tk::FormOf<frmNames> {
public:
    frmNames();

    // Public methods.
    void AllGris();

    // Event handlers.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove() override;
    void cmdOk_MouseMove();
    void cmdOk_Click();
    void cmdChange_Click();
    void Check_Click(int Index);
    void txtPlayer_GotFocus(int Index);
    void txtPlayer_LostFocus(int Index);
    void txtPlayer_KeyPress(int Index, int& KeyAscii);
    void txtPlayer_MouseMove(int Index);

    // The row whose name box last received the focus, 0 for none.
    int16_t LastFocusedRow = 0;

    // Controls that live one per row, each inside its row's frame; indexed
    // from 1 to MaxPlayers as the rows are.
    template <class T>
    class PerRow {
    public:
        explicit PerRow(const std::function<tk::Container(int)>& parentOf) {
            for (int i = 1; i <= basVariables::MaxPlayers; ++i)
                m_items[size_t(i)] = std::make_unique<T>(parentOf(i));
        }
        T& operator[](int i) { return *m_items.at(size_t(i)); }
        const T& operator[](int i) const { return *m_items.at(size_t(i)); }

    private:
        std::array<std::unique_ptr<T>, basVariables::MaxPlayers + 1> m_items;  // index 0 unused
    };

    // Made in tab order: the name boxes, "ACEPTAR", the tick boxes, the
    // exchange button.
    tk::ControlArray<tk::Frame, 1, basVariables::MaxPlayers> Frame{this};
    PerRow<tk::Shape> shpCheck{[this](int i) { return tk::Container(Frame[i]); }};
    PerRow<tk::TextBox> txtPlayer{[this](int i) { return tk::Container(Frame[i]); }};
    tk::CommandButton cmdOk{this};
    PerRow<tk::CheckBox> Check{[this](int i) { return tk::Container(Frame[i]); }};
    tk::CommandButton cmdChange{this};

private:
    // A box left empty takes back its row's default name.
    void refillEmpty(int row);
};
