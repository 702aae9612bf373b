// Opens and closes the page's details on a click or Enter on their summary where the engine does not (IE 11 shows
// every details open, with its summary as plain text). Engines with details of their own are left alone.
(function () {
  "use strict";
  if ("open" in document.createElement("details")) return;
  var root = document.documentElement;
  root.className += " details-by-script";

  function toggle(summary) {
    var details = summary.parentNode;
    if (details.hasAttribute("open")) details.removeAttribute("open");
    else details.setAttribute("open", "");
  }

  var summaries = document.getElementsByTagName("summary");
  for (var i = 0; i < summaries.length; i++) {
    summaries[i].tabIndex = 0;
    summaries[i].addEventListener("click", function (ev) { toggle(ev.currentTarget); });
    summaries[i].addEventListener("keydown", function (ev) {
      if (ev.key === "Enter" || ev.key === " " || ev.key === "Spacebar") {
        ev.preventDefault();
        toggle(ev.currentTarget);
      }
    });
  }
})();
