#pragma once
// A button whose fixed width a caption can outgrow (a width its screen
// fixes, a language or look with longer or wider words): while its caption
// is cut to an ellipsis, the whole caption is its tooltip; while it shows
// whole, the button has no tooltip of this kind.
//
//   showsCutCaptionAsToolTip(submit);

class GlobalButtonBody;

void showsCutCaptionAsToolTip(GlobalButtonBody *button);
