// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// How the click statistics write what they measure, each with a unit of its own: a duration in
// nanoseconds, a size in bytes, or a count, in the order of ClickPlot's quantities.
.pragma library

var duration = 0;
var bytes = 1;
var count = 2;

// `value` of `quantity` with its unit, to three significant digits; whole nanoseconds, bytes and
// counts as they are.
function write(quantity, value) {
    if (value === undefined || value === null || isNaN(value))
        return qsTr("not known");
    var units = quantity === duration ? [[1e9, "s"], [1e6, "ms"], [1e3, "\u00b5s"], [1, "ns"]]
              : quantity === bytes ? [[1048576, "MiB"], [1024, "KiB"], [1, qsTr("bytes")]]
              : [[1, ""]];
    for (var i = 0; i < units.length; ++i) {
        var size = units[i][0];
        var unit = units[i][1];
        if (Math.abs(value) >= size || size === 1) {
            var text = size === 1 && Math.round(value) === value ? String(value)
                     : decimal(String(Number((value / size).toPrecision(3))));
            return unit === "" ? text : text + " " + unit;
        }
    }
    return String(value);
}

// A number's text, written with a decimal point, with the locale's own, as the words around it
// are in its language.
function decimal(text) {
    var point = Qt.locale().decimalPoint;
    return point === "." ? text : text.replace(".", point);
}
