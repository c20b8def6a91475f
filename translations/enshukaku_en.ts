<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>このヘルプを表示して終了する</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了する</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>使い方: %1 [オプション]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>円周角の定理を一つのウィンドウで見せます。円周上の点Ａ、Ｂ、Ｐを
動かしても、円周角ＡＰＢはいつも中心角ＡＯＢの半分です。
</source>
        <translation>Shows the inscribed angle theorem in one window: drag the points A, B and P on
the circle, and the inscribed angle APB always reads half the central angle AOB.
</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>ウィンドウのキー:</source>
        <translation>Keys in the window:</translation>
    </message>
    <message>
        <source>%1: %2 詳しくは &apos;%1 --help&apos; を見てください。
</source>
        <translation>%1: %2 See &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というオプションはありません。</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; という引数は受け付けません。</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>全画面表示の切り替え</source>
        <translation>full screen on and off</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>help</translation>
    </message>
    <message>
        <source>図をコピーする</source>
        <translation>copy the figure</translation>
    </message>
    <message>
        <source>図を保存する</source>
        <translation>save the figure</translation>
    </message>
    <message>
        <source>印刷する</source>
        <translation>print</translation>
    </message>
    <message>
        <source>印刷のダイアログで印刷する</source>
        <translation>print with the print dialog</translation>
    </message>
    <message>
        <source>終了する</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>次のボタンやチェックボックスへ（図もその一つ）</source>
        <translation>the next control, the canvas among them</translation>
    </message>
    <message>
        <source>図の上で：P、A、B か半径のハンドルを選ぶ</source>
        <translation>on the canvas: pick P, A, B or the radius handle</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>arrows</translation>
    </message>
    <message>
        <source>図の上で：選んだものを1度回す、または大きさを変える</source>
        <translation>on the canvas: turn the pick by 1 degree, or resize</translation>
    </message>
    <message>
        <source>Shift+矢印キー</source>
        <translation>Shift+arrows</translation>
    </message>
    <message>
        <source>同じことを10ずつ</source>
        <translation>the same by 10</translation>
    </message>
    <message>
        <source>ウィンドウを全画面で開く（F11 と同じ）</source>
        <translation>Open the window full screen, as F11 does.</translation>
    </message>
    <message>
        <source>最後の操作を元に戻す</source>
        <translation>undo the last step of the lesson</translation>
    </message>
    <message>
        <source>取り消した操作をやり直す</source>
        <translation>redo the step undone last</translation>
    </message>
    <message>
        <source>やり直す（Ctrl+Shift+Z と同じ）</source>
        <translation>redo, as Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>enshukaku: 画面が見つかりません。WAYLAND_DISPLAY で Wayland のコンポジター（qt6-wayland が要ります）を、または DISPLAY で X の画面を指定してください
</source>
        <translation>enshukaku: no display found; WAYLAND_DISPLAY must name a Wayland compositor (with qt6-wayland installed) or DISPLAY an X display
</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>円と点Ａ、Ｂ、Ｐの図</source>
        <translation>Circle with the points A, B and P</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>点Ａ</source>
        <translation>point A</translation>
    </message>
    <message>
        <source>点Ｂ</source>
        <translation>point B</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>点Ｐ</source>
        <translation>point P</translation>
    </message>
    <message>
        <source>半径 %1</source>
        <translation>radius %1</translation>
    </message>
    <message>
        <source>点Ｃ</source>
        <translation>point C</translation>
    </message>
    <message>
        <source>矢印キー: %1</source>
        <translation>arrow keys: %1</translation>
    </message>
    <message>
        <source>中心角</source>
        <translation>central angle</translation>
    </message>
    <message>
        <source>円周角</source>
        <translation>inscribed angle</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 図形 (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存する場所：</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>ファイル名：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>ファイルの種類：</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>フォルダー「%1」が見つかりません。
フォルダーの名前を確かめてください。</source>
        <translation>The folder “%1” was not found.
Check the folder’s name.</translation>
    </message>
    <message>
        <source>名前が長すぎます。ファイル名は、終わりの「.%1」も含めて英数字で%2文字まで、かなや漢字ではおよそ%3文字までです。</source>
        <translation>The name is too long. A file name, with its ending “.%1”, may have up to %2 letters and digits, or about %3 kana or kanji.</translation>
    </message>
    <message>
        <source>「%1」はもうあります。
置き換えますか？</source>
        <translation>“%1” already exists.
Replace it?</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>円周角の定理

円の中心Ｏと、円周上の三つの点Ａ、Ｂ、Ｐの図で、円周角の定理を確かめます。中心角∠ＡＯＢと円周角∠ＡＰＢは色のついた扇形で示され、その大きさが度で表示されます。点をどこへ動かしても、円周角は中心角の半分です。

</source>
        <translation>The inscribed angle theorem

A circle with centre O and three points on it, A, B and P, shows the inscribed angle theorem at work. The central angle ∠AOB and the inscribed angle ∠APB are painted as coloured wedges, with their sizes in degrees. Wherever the points are moved, the inscribed angle is half the central angle.

</translation>
    </message>
    <message>
        <source>チェックボックスで図を組み立てる
・点Ｐ：点Ｐとその文字を表示します。
・∠ＡＰＢ：弦ＰＡ、ＰＢを引き、Ｐの角に色をつけます（点Ｐを表示すると選べます）。
・円周角：円周角の大きさを表示します（∠ＡＰＢを表示すると選べます）。
・∠ＡＯＢ：半径ＯＡ、ＯＢを引き、中心の角に色をつけます。
・中心角：中心角の大きさを表示します（∠ＡＯＢを表示すると選べます）。
・弧ＡＢ：弧ＡＢに色の帯をつけます。
・補助線：Ｐを通る直径と、その反対の端Ｃを表示します。
・nonClear：点を動かしても前の色を消さず、通った跡を残します。

</source>
        <translation>Building up the figure with the check boxes
• Point P: shows the point P and its letter.
• ∠APB: draws the chords PA and PB and colours the angle at P (once Point P is shown).
• Size, under ∠APB: shows the size of the inscribed angle (once ∠APB is shown).
• ∠AOB: draws the radii OA and OB and colours the angle at the centre.
• Size, under ∠AOB: shows the size of the central angle (once ∠AOB is shown).
• Arc AB: paints a coloured band along the arc AB.
• Guide: shows the diameter through P and its other end C.
• Keep all: moving a point leaves the colours painted before, so that its path stays on the figure.

</translation>
    </message>
    <message>
        <source>キーボード
</source>
        <translation>Keyboard
</translation>
    </message>
    <message>
        <source>・%1：%2
</source>
        <translation>• %1: %2
</translation>
    </message>
    <message>
        <source>・F11：全画面表示にする、または元に戻す（Esc でも戻ります）
どのボタンやチェックボックスを選んでいても使えます。

</source>
        <translation>• F11: full screen on and off (Esc leaves it too)
They work whichever button or check box has the focus.

</translation>
    </message>
    <message>
        <source>キーボードで図を動かす
・Tab キーで図（キャンバス）を選ぶと、枠の色が変わり、点Ｐにだいだい色の輪がつきます。
・p、a、b で点Ｐ、Ａ、Ｂを、r で円の大きさのハンドルを選びます。
・→ か ↑ で選んだ点を反時計回りに1度、← か ↓ で時計回りに1度動かします。Shift を押しながらだと10度です。ハンドルでは円の半径が1ピクセル（Shift で10ピクセル）変わります。
・メモや直線を使っているあいだは、これらのキーは図を動かしません。

</source>
        <translation>Moving the figure from the keyboard
• Tab onto the figure (the canvas): its frame changes colour, and an orange ring marks the point P.
• p, a and b pick the point P, A or B; r picks the handle that sizes the circle.
• → or ↑ turns the picked point 1 degree anticlockwise, ← or ↓ 1 degree clockwise; with Shift, 10 degrees. On the handle they change the radius by 1 pixel (10 with Shift).
• While the memo pen or the straight lines are in use, these keys leave the figure alone.

</translation>
    </message>
    <message>
        <source>このプログラムについて
バージョン %1
ライセンス：GNU 一般公衆利用許諾書 バージョン3 またはそれ以降（GPL-3.0-or-later）。このプログラムは自由に使い、配り、改良できます。無保証です。
</source>
        <translation>About this program
Version %1
Licence: the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). You may use, share and improve this program freely. It comes with no warranty.
</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>点を動かす
・点Ｐ、Ａ、Ｂの近くでマウスの左ボタンを押し、そのまま動かすと、その点が円周に沿って動きます。角の大きさはすぐに書き直されます。
・点Ｐを弧ＡＢの上（ＡとＢのあいだ）へ動かすと、∠ＡＰＢはＰのない反対側の弧に対する円周角になるので、中心角は反対側の角（360度からひいた大きさ）を灰色で、∠ＡＰＢと弧の帯は黒で示します。
・円の右上の青い四角（ハンドル）を左右に動かすと、円の大きさが変わります。このとき図は初めの表示に戻り、メモも消えます。
・右ボタンを押すと、メモを消して角の色をかき直します。

</source>
        <translation>Moving the points
• Press the left mouse button near the point P, A or B and move the mouse: the point moves along the circle, and the sizes of the angles follow at once.
• Move P onto the arc AB (between A and B) and ∠APB becomes the inscribed angle on the other arc, the one without P: the central angle is then shown as the other angle (360 degrees less) in grey, and ∠APB and the arc’s band in black.
• Move the blue square at the top right of the circle (the handle) left or right to change the size of the circle. The figure then starts afresh, and the memo is erased.
• The right mouse button erases the memo and paints the angles anew.

</translation>
    </message>
    <message>
        <source>ボタン
・初期画面：図を初めの形に戻します。
・直線：ドラッグで直線を５本まで引きます。色は赤・緑・青・黒から選び、番号のチェックを外すとその直線が消えます。
・メモ：ドラッグで手書きのメモを書きます。色と太さ、消しゴムを選べます。メモは、点を動かしたとき（nonClear にチェックがないとき）、弧ＡＢのチェックを入れたときと外したとき、∠ＡＰＢや∠ＡＯＢのチェックが外れたとき、初期画面を押したときにも消えます。
・方眼：25ピクセルごとの方眼を表示します。
・跡を残す／跡を消す：今の点Ｐの位置と弦を５カ所まで残し、新しい跡から順に消します。
・印刷：名前を入れて、画面を印刷します。
・終了：プログラムを終わります。

</source>
        <translation>Buttons
• Reset: puts the figure back as it began.
• Line: drag to draw up to five straight lines, in red (R), green (G), blue (B) or black (Bk); unticking a line&apos;s number takes it away.
• Memo: drag to write a memo by hand, in red (R), green (G) or blue (B), Bold or Fine, or rub it out with the eraser. The memo is also erased when a point is moved (while Keep all is not ticked), when Arc AB is ticked or unticked, when ∠APB or ∠AOB is unticked, and by Reset.
• Grid: shows a grid of 25-pixel squares.
• Trace / Erase: leaves the point P where it is now, with its chords, up to five times, and erases those traces, the newest first.
• Print: prints the window with a name you type.
• Quit: ends the program.

</translation>
    </message>
    <message>
        <source>元に戻す・やり直す
・「元に戻す」で最後の操作を取り消し、図、チェックボックス、角度の表示、直線、跡、メモをその操作の前のとおりに戻します。ドラッグやチェックボックスで消えたメモも戻ります。
・一つの操作は、点Ｐ、Ａ、Ｂやハンドルのドラッグ（押してから離すまで）、矢印キーで同じ点を続けて動かした分、メモや消しゴムの一筆、直線を引くことと消すこと、跡を残すことと消すこと、チェックボックス一つ、方眼、初期画面、右ボタンです。
・「やり直す」で、取り消した操作をもう一度行います。取り消した後に新しく操作すると、やり直せなくなります。
・メモや直線への切り替え、ペンや色の選択、印刷、コピー、保存は取り消しません。

</source>
        <translation>Undo and redo
• Undo takes back the last step and brings the figure, the check boxes, the readouts, the lines, the traces and the memo back as they were before it. A memo that a drag or a check box wiped comes back too.
• One step is a drag of P, A, B or the handle (from press to release), a run of arrow keys on the same point, a stroke of the memo or the eraser, a line drawn or removed, a trace left or removed, one check box, the grid, Reset, or the right button.
• Redo does the step undone last again. A new step after an undo drops what could have been redone.
• Switching to Memo or Line, choosing a pen or a colour, printing, copying and saving are not steps and are never undone.

</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>図をコピーする（画像として貼り付けられます）</source>
        <translation>copy the figure (it pastes as a picture)</translation>
    </message>
    <message>
        <source>図を PNG、SVG、PDF のファイルに保存する</source>
        <translation>save the figure as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>印刷する（「印刷」ボタンと同じ）</source>
        <translation>print (as the “Print” button does)</translation>
    </message>
    <message>
        <source>プリンターや部数を選び、プレビューを見てから印刷する</source>
        <translation>choose the printer and the copies, see a preview, then print</translation>
    </message>
    <message>
        <source>この「使い方」を開く</source>
        <translation>open this help</translation>
    </message>
    <message>
        <source>終了する（「終了」ボタンと同じ）</source>
        <translation>quit (as the “Quit” button does)</translation>
    </message>
    <message>
        <source>元に戻す（最後の操作を取り消す）</source>
        <translation>undo (take back the last step)</translation>
    </message>
    <message>
        <source>やり直す（取り消した操作をもう一度行う）</source>
        <translation>redo (do the step undone last again)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>円周角</source>
        <comment>the name of the print job</comment>
        <translation>Inscribed angle</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>プリンターがありません。PDFファイルとして保存します</source>
        <translation>No printer found: the page is saved as a PDF file</translation>
    </message>
    <message>
        <source>PDFファイルを保存できませんでした。<byte value="xd"/>%1<byte value="xd"/>保存する場所を変えて、もう一度印刷してください。</source>
        <translation>The PDF file could not be saved.<byte value="xd"/>%1<byte value="xd"/>Choose another place and print again.</translation>
    </message>
    <message>
        <source>名前を入力してください。<byte value="xd"/><byte value="xd"/>名前を入力しないと印刷できません。</source>
        <translation>Type your name.<byte value="xd"/><byte value="xd"/>The page is printed only with a name.</translation>
    </message>
    <message>
        <source>名前：%1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>印刷できませんでした。図はそのまま残っています。<byte value="xd"/>プリンターの電源や接続、用紙を確かめてから、もう一度印刷してください。</source>
        <translation>The page could not be printed. The figure is still here as it was.<byte value="xd"/>Check that the printer is on, connected and has paper, then print again.</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>円周角</source>
        <comment>the name of a saved figure</comment>
        <translation>inscribed-angle</translation>
    </message>
    <message>
        <source>図をファイルの形に書き出せませんでした。</source>
        <translation>The figure could not be written in that file format.</translation>
    </message>
    <message>
        <source>ページを PDF にできませんでした。</source>
        <translation>The page could not be made into a PDF.</translation>
    </message>
    <message>
        <source>保存する場所の空きが足りません。</source>
        <translation>There is not enough free space where it is saved.</translation>
    </message>
    <message>
        <source>この場所に保存する権限がありません。</source>
        <translation>You may not save in this place.</translation>
    </message>
    <message>
        <source>この場所は読み取り専用で、保存できません。</source>
        <translation>This place is read-only: nothing can be saved there.</translation>
    </message>
    <message>
        <source>保存するフォルダーが見つかりません。</source>
        <translation>The folder to save in is not there.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>A folder of the same name is there.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました。</source>
        <translation>The disk failed to read or write.</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした（エラー番号 %1）。</source>
        <translation>The file could not be written (error number %1).</translation>
    </message>
    <message>
        <source>図を保存</source>
        <translation>Save the figure</translation>
    </message>
    <message>
        <source>図を保存できませんでした。<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>図はそのまま残っています。保存する場所を変えて、もう一度保存してください。</source>
        <translation>The figure could not be saved.<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>The figure is still here as it was. Choose another place and save again.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>赤</source>
        <translation>R</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>G</translation>
    </message>
    <message>
        <source>青</source>
        <translation>B</translation>
    </message>
    <message>
        <source>消しゴム</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>円周角</source>
        <comment>the window&apos;s title</comment>
        <translation>Angle</translation>
    </message>
    <message>
        <source>初期画面</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>細字</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>方眼</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>点Ｐ</source>
        <translation>Point P</translation>
    </message>
    <message>
        <source>∠ＡＰＢ</source>
        <translation>∠APB</translation>
    </message>
    <message>
        <source>中心角</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>円周角</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>∠ＡＯＢ</source>
        <translation>∠AOB</translation>
    </message>
    <message>
        <source>弧ＡＢ</source>
        <translation>Arc AB</translation>
    </message>
    <message>
        <source>メモは消去される</source>
        <translation>Memo erased</translation>
    </message>
    <message>
        <source>５カ所まで</source>
        <translation>At most 5</translation>
    </message>
    <message>
        <source>跡を残す</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>跡を消す</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>新しい跡から順に</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>補助線</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>nonClear</source>
        <translation>Keep all</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>円周角の定理&#x3000;&#x3000; by Morvane</source>
        <translation>Inscribed Angle Theorem    by Morvane</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Bk</translation>
    </message>
</context>
</TS>
