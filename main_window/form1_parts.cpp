/*
 * Looks up controls by their layout names once, so handlers use members instead of strings.
 */
#include "form1_parts.h"

// Members initialise in the header's declaration order, and each string must match a name in
// form1Layout.
Form1Parts::Form1Parts(FormControls &c)
    : Image2(c.control("Image2")), Image3(c.control("Image3")), Image6(c.control("Image6")),
      Image7(c.control("Image7")), Image8(c.control("Image8")), Image23(c.control("Image23")),
      Image9(c.control("Image9")), Image10(c.control("Image10")), Label13(c.control("Label13")),
      Image4(c.control("Image4")), Image5(c.control("Image5")), Memo1(c.control("Memo1")),
      Panel1(c.control("Panel1")), Panel2(c.control("Panel2")), Edit1(c.control("Edit1")),
      Edit2(c.control("Edit2")), Edit3(c.control("Edit3")), Memo2(c.control("Memo2")),
      SpeedButton8(c.control("SpeedButton8"))
{
}
