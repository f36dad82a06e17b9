#!/usr/bin/python3
"""How soon the lesson's web page shows its first picture in headless chromium, against a minimal
page that shows the same picture as one image, both opened from file:// in turn, ROUNDS times
each. Each page marks the browser frame that shows its picture ("first picture"); the figure is
that mark's time from the navigation's start. Prints one table row.

    page_start.py EXPORTER [ROUNDS]
"""

import base64
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

exporter = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
scratch = Path(tempfile.mkdtemp(prefix="folvane-page-bench-"))
subprocess.run([exporter, "--quiet", "--lang", "en", "printer-properties", str(scratch / "lesson.html")], check=True)
subprocess.run([exporter, "--quiet", "--lang", "en", "printer-properties", str(scratch / "frames") + "/"], check=True)
Image.open(scratch / "frames" / "frame-00001.png").crop((3, 2, 671, 535)).save(scratch / "slide.png")
picture = base64.b64encode((scratch / "slide.png").read_bytes()).decode()
(scratch / "least.html").write_text(
    '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Slide</title></head><body>'
    f'<img id="picture" alt="Slide" width="668" height="533" src="data:image/png;base64,{picture}"'
    ' onload="requestAnimationFrame(() => performance.mark(\'first picture\'))"></body></html>')

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run",
                 "--force-device-scale-factor=1", f"--user-data-dir={scratch / 'profile'}"):
    options.add_argument(argument)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
times = {"lesson.html": [], "least.html": []}
try:
    for _ in range(rounds):
        for page in times:
            driver.get((scratch / page).as_uri())
            mark = WebDriverWait(driver, 30, poll_frequency=0.02).until(lambda d: d.execute_script(
                "const m = performance.getEntriesByName('first picture'); return m.length ? m[0].startTime : null"))
            times[page].append(mark)
finally:
    driver.quit()
page, least = statistics.median(times["lesson.html"]), statistics.median(times["least.html"])
ratio = page / least
print(f"| Web page: first picture in headless chromium ({rounds} loads each) | median {page:.0f} ms "
      f"| one-image page {least:.0f} ms | {ratio:.2f} | ≤ 2 × | {'met' if ratio <= 2 else '**missed**'} |")
