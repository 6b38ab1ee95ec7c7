// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// How far apart two colours look, as the web's accessibility guidelines measure it, and the
// guards that keep what the module draws legible: a text needs 4.5:1 against what is painted
// behind it, a plot's line 3:1.
.pragma library

var text = 4.5;
var graphics = 3.0;

function channel(value) {
    return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4);
}

// The relative luminance of `color`, from 0 to 1.
function luminance(color) {
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

// The contrast ratio of `a` and `b`, from 1 to 21.
function ratio(a, b) {
    var first = luminance(a);
    var second = luminance(b);
    return (Math.max(first, second) + 0.05) / (Math.min(first, second) + 0.05);
}

// The colour that `item` paints, such as a style's face, where it has one.
function colorOf(item) {
    return item && item.color !== undefined ? item.color : undefined;
}

// `color` as it shows over the opaque `backdrop`.
function over(color, backdrop) {
    var a = color.a;
    return Qt.rgba(color.r * a + backdrop.r * (1 - a), color.g * a + backdrop.g * (1 - a),
                   color.b * a + backdrop.b * (1 - a), 1);
}

// Of black and white, the one farther from `background`.
function farthest(background) {
    return ratio(Qt.rgba(0, 0, 0, 1), background) >= ratio(Qt.rgba(1, 1, 1, 1), background)
            ? Qt.rgba(0, 0, 0, 1) : Qt.rgba(1, 1, 1, 1);
}

// The legibility guard: the colour to draw a text of colour `own` in on `painted`. That is its
// own colour where it is legible there; otherwise `matching`, the text colour that the style
// gives that background, or black or white where even that falls short. A text whose colour and
// background are both the design's own (`designed`) keeps its colour.
function legible(own, painted, matching, designed) {
    if (designed || ratio(own, painted) >= text)
        return own;
    if (ratio(matching, painted) >= text)
        return matching;
    return farthest(painted);
}

// `color` where it reaches `least` against `background`; otherwise the nearest mix of it with
// black or white, whichever stands farther from the background, that does.
function atLeast(color, background, least) {
    var opaque = Qt.rgba(color.r, color.g, color.b, 1);
    if (ratio(opaque, background) >= least)
        return opaque;
    var far = farthest(background);
    var mix = function(share) {
        return Qt.rgba(opaque.r + (far.r - opaque.r) * share, opaque.g + (far.g - opaque.g) * share,
                       opaque.b + (far.b - opaque.b) * share, 1);
    };
    var near = 0;
    var enough = 1;
    for (var step = 0; step < 12; ++step) {
        var share = (near + enough) / 2;
        if (ratio(mix(share), background) >= least)
            enough = share;
        else
            near = share;
    }
    return ratio(mix(enough), background) >= least ? mix(enough) : far;
}
