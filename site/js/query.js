// The first value of a name in the page address's query, decoded as URLSearchParams decodes it ("+" is a space, an
// escape that does not decode stays as it was), or null; IE 11 has no URLSearchParams.
function queryValue(name) {
  "use strict";
  function decoded(text) {
    return text.replace(/\+/g, " ").replace(/(%[0-9A-Fa-f]{2})+/g, function (escapes) {
      try { return decodeURIComponent(escapes); } catch (e) { return escapes; }
    });
  }
  var pairs = window.location.search.replace(/^\?/, "").split("&");
  for (var i = 0; i < pairs.length; i++) {
    var at = pairs[i].indexOf("=");
    var key = at < 0 ? pairs[i] : pairs[i].slice(0, at);
    if (decoded(key) === name) return at < 0 ? "" : decoded(pairs[i].slice(at + 1));
  }
  return null;
}
