-- The quality laboratory: an analysis of every produced batch of a recipe
-- with its nutrient rows beside the recipe's values, the recipe's
-- certificate attributes, and the safety-control protocol templates. Keys
-- come from generators, so that two workstations never take the same one.
create generator RCP_ANALYSES_GEN;
create generator SAFETY_TEMPLATE_TYPE_GEN;
create generator SAFETY_TEMPLATE_GEN;

create table safety_template_type (
  stt_id ID primary key,
  stt_name varchar(32) not null
);

create table safety_template (
  st_id ID primary key,
  stt_id ID references safety_template_type (stt_id) on delete cascade,
  st_name varchar(48),
  st_num varchar(32),
  st_date date
);
create index IX_SAFETY_TEMPLATE_STT on safety_template (stt_id);

-- A recipe removed takes its analyses and their rows with it, a template
-- in use by an analysis cannot be removed.
create table RCP_ANALYSES (
  PKGEN_ID ID primary key,
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  ANALYZE_ID INT_WNULL,
  CLIENT_ID INT_WNULL,
  MAKE_DATE timestamp,
  MEDIA_NUMS varchar(64),
  WCYCLE INT_WNULL,
  DIRECTION_NUM INT_WNULL,
  VYBOI_DATE timestamp,
  PRODTYPE_ID INT_WNULL,
  QNT double precision,
  MMP double precision,
  TN_VED_TS varchar(14),
  PART_NO varchar(24),
  STT_ID INT_WNULL references safety_template_type (stt_id),
  TECH_CARD_NO varchar(32),
  LABEL_COLOR varchar(32),
  MANAGER INT_WNULL,
  PROH_1MM double precision,
  PROH_2MM double precision,
  SHOD_1_2MM double precision,
  SHOD_2MM double precision,
  SHOD_3MM double precision,
  SHOD_4MM double precision,
  SHOD_5MM double precision,
  ENTIRE_GRAINS double precision,
  GRAN_DIAMETER double precision,
  GRAN_LENGTH double precision,
  GRAN_CRASH double precision,
  SILOS_NUM INT_WNULL,
  PACK_UNIT_WEIGHT double precision,
  constraint CHK_RCP_ANALYSES_WEIGHTS check ((QNT is null or QNT >= 0) and (PACK_UNIT_WEIGHT is null or PACK_UNIT_WEIGHT >= 0))
);
create index IX_RCP_ANALYSES_RCP on RCP_ANALYSES (RCP_ID, MAKE_DATE);
-- The manager of a premix batch's operation sheet: an employee removed
-- leaves the batch without one.
alter table RCP_ANALYSES add constraint FK_RCP_ANALYSES_MANAGER foreign key (MANAGER) references EMP_DCT (EMP_ID) on delete set null;

create table RCP_ANALYSES_QLT (
  PKGEN_ID ID references RCP_ANALYSES (PKGEN_ID) on delete cascade,
  QLT_ID ID,
  QLT_VAL double precision,
  QLT_MIN double precision,
  QLT_MAX double precision,
  IS_SUPPLEMENTARY smallint default 0 not null,
  constraint PK_RCP_ANALYSES_QLT primary key (PKGEN_ID, QLT_ID),
  constraint CHK_RCP_ANALYSES_QLT_SUPP check (IS_SUPPLEMENTARY in (0, 1))
);

create table rcp_qlt_cert_info (
  rcp_id ID primary key references RCPLIST (RCP_ID) on delete cascade,
  filler_id INT_WNULL,
  storage_time varchar(64),
  usability_period varchar(64),
  okp varchar(32),
  qlt_cert_comment varchar(1000)
);

set term ^ ;
-- The demo laboratory's year: two analyses a month of every archive recipe
-- of the demo broiler starter, the dairy compound feed and the dairy
-- ration (not those of a feed programme), each printable nutrient measured
-- around its calculated value (a deviation of -3 % .. +3 %), every fifth
-- batch 12 % above it, outside the limits.
create procedure SP_MAKE_DEMO_RCP_ANALYSES
as
declare variable RCP integer;
declare variable PT integer;
declare variable N integer;
declare variable K integer;
declare variable AID integer;
declare variable F double precision;
begin
  for select r.RCP_ID, coalesce(nullif(r.PRODTYPE_ID, 0), 4) from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID
      where r.PROD_ID in (select p.RAW_ID from PROD_DICT p join RAW_DICT w on w.RAW_ID = p.RAW_ID
                          where w.EXTERNAL_ID in ('BR_START', 'DAIRY_CONC', 'DAIRY_RATION'))
        and not exists (select 1 from FEED_PRG_RCP f where f.RCP_ID = r.RCP_ID)
        and not exists (select 1 from RCP_ANALYSES a where a.RCP_ID = r.RCP_ID)
      order by r.RCP_ID into :RCP, :PT do
  begin
    N = 0;
    while (N < 24) do
    begin
      AID = gen_id(RCP_ANALYSES_GEN, 1);
      K = coalesce((select max(ANALYZE_ID) from RCP_ANALYSES), 0) + 1;
      insert into RCP_ANALYSES (PKGEN_ID, RCP_ID, ANALYZE_ID, CLIENT_ID, MAKE_DATE, WCYCLE, PRODTYPE_ID, QNT,
                                PART_NO, PACK_UNIT_WEIGHT, PROH_1MM, SHOD_3MM, GRAN_DIAMETER)
        values (:AID, :RCP, :K, 1, dateadd(:N * 15 day to date '2025-01-06'), mod(:N, 3) + 1, :PT,
                20000 + mod(:N * 7, 5) * 1000, 'Д-' || :K, 40, 62.5 + mod(:N, 4), 1.5 + mod(:N, 3) * 0.2, 4.5);
      F = iif(mod(:N, 5) = 4, 1.12, 1 + (mod(:N * 37, 13) - 6) * 0.005);
      insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, IS_SUPPLEMENTARY)
        select :AID, c.QLT_ID, c.QLT_IN_CALC * :F, c.QLT_MIN, c.QLT_MAX, 0 from RCPCORRQ c
          where c.RCP_ID = :RCP and c.QLT_ID_2 is null and c.PRINTABLE = 1 and coalesce(c.QLT_IN_CALC, 0) <> 0;
      N = N + 1;
    end
  end
end^
set term ; ^

set term ^ ;
-- The control chart's analyses of one nutrient: every batch analysed for a
-- recipe of the animal kind made from the first day to the last (both
-- whole), oldest first, with the value the laboratory found and the value
-- the recipe calculated.
create or alter procedure SP_SCHUHART_GET_QLT_VALUES (BST_ID integer, QLT_ID integer, DATE_N timestamp, DATE_K timestamp)
returns (PKGEN_ID integer, RCP_ID integer, MAKE_DATE timestamp, QLT_VAL double precision, QLT_IN_CALC double precision)
as
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
begin
  DAY_N = cast(cast(DATE_N as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(DATE_K as date) as timestamp));
  for select a.PKGEN_ID, a.RCP_ID, a.MAKE_DATE, q.QLT_VAL,
        (select first 1 c.QLT_IN_CALC from RCPCORRQ c
          where c.RCP_ID = a.RCP_ID and c.QLT_ID = q.QLT_ID and c.QLT_ID_2 is null order by c.PKGEN_ID)
      from RCP_ANALYSES a
      join RCPLIST r on r.RCP_ID = a.RCP_ID
      join RCP_ANALYSES_QLT q on q.PKGEN_ID = a.PKGEN_ID and q.QLT_ID = :QLT_ID
      where r.BST_ID = :BST_ID and a.MAKE_DATE >= :DAY_N and a.MAKE_DATE < :DAY_AFTER_K
      order by a.MAKE_DATE, a.PKGEN_ID
      into :PKGEN_ID, :RCP_ID, :MAKE_DATE, :QLT_VAL, :QLT_IN_CALC do
    suspend;
end^

-- One analysis of the chart: the day it was made, the recipe's code (the
-- product's code when the recipe has none) and its product's name. The
-- analysis is the one of ANALYSIS_ID when given, else the first of the
-- recipe with the two values. No row when none matches (-1 for all three
-- finds none).
create or alter procedure SP_SCHUHART_GET_RCP_FOR_ANALYS (RCP_ID integer, QLT_VAL double precision,
  QLT_IN_CALC double precision, ANALYSIS_ID integer = null)
returns (CDATE timestamp, STRNUM varchar(64), RCP_NAME varchar(128))
as
begin
  for select first 1 a.MAKE_DATE, coalesce(nullif(d.STRNUM, ''), p.KPROD), left(w.RAW_NAME, 128)
      from RCP_ANALYSES a
      join RCP_ANALYSES_QLT q on q.PKGEN_ID = a.PKGEN_ID and q.QLT_VAL = :QLT_VAL
      join RCPLIST r on r.RCP_ID = a.RCP_ID
      left join DOC_DCT d on d.DOC_ID = a.RCP_ID
      left join PROD_DICT p on p.RAW_ID = r.PROD_ID
      left join V_RAW_DICT w on w.RAW_ID = r.PROD_ID
      where a.RCP_ID = :RCP_ID and (:ANALYSIS_ID is null or a.PKGEN_ID = :ANALYSIS_ID)
        and exists (select 1 from RCPCORRQ c where c.RCP_ID = a.RCP_ID and c.QLT_ID = q.QLT_ID
                    and c.QLT_ID_2 is null and c.QLT_IN_CALC = :QLT_IN_CALC)
      order by a.MAKE_DATE, a.PKGEN_ID
      into :CDATE, :STRNUM, :RCP_NAME do
    suspend;
end^
set term ; ^
