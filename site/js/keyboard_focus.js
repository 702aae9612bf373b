// Marks the page with the class "keyboard" while the keyboard moves the focus and takes the mark off at a click, so
// that focus rings show for keys only, as :focus-visible has them, which IE 11 lacks.
(function () {
  "use strict";
  var root = document.documentElement;
  document.addEventListener("keydown", function () { root.classList.add("keyboard"); }, true);
  document.addEventListener("mousedown", function () { root.classList.remove("keyboard"); }, true);
})();
